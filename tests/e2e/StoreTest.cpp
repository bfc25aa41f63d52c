/*
 * Starts the editions one after another in the same temporary home and reads from each one's JSON
 * file how many starts it has counted. Waiting for the sum of both counts to rise lets start()
 * return even if a start was counted in the other edition's store, and the separate counts at the
 * end then show it.
 */
#include "e2e/Edition.h"
#include "e2e_support/Program.h"
#include "support/Testing.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

/// Both editions run on one device, for one user. Nothing listens on the chat server's port.
class StoreTest : public testing::Test
{
protected:
    /// Starts the edition and lets it run until it has counted this start, in whichever store.
    void start(const Edition &edition)
    {
        const auto counted = [this] { return runsOf(Edition::russian()) + runsOf(Edition::ukrainian()); };
        // Read before the program starts, or a quick start could already be included and the wait
        // would miss it.
        const int runsBefore = counted();
        Program program(QStringLiteral(VORLANO_BIN_DIR "/") + edition.program, {u"--chat-server=127.0.0.1:9"_s},
                        {u"QT_QPA_PLATFORM=offscreen"_s, u"XDG_DATA_HOME="_s + home.path(),
                         u"XDG_CONFIG_HOME="_s + home.path(), u"XDG_STATE_HOME="_s + home.path(),
                         u"XDG_RUNTIME_DIR="_s + home.path(), u"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"_s,
                         u"PULSE_SERVER=unix:/nonexistent"_s});
        // A program that dies ends the wait early, and the next check prints its errors.
        EXPECT_TRUE(waitUntil([&] { return counted() > runsBefore || !program.isRunning(); }, 60s));
        EXPECT_TRUE(program.isRunning()) << program.errors().toStdString();
    }

    int runsOf(const Edition &edition) const
    {
        QFile file(home.filePath(edition.program + u"/vq/s1.json"_s));
        // No file yet means no starts. Half-written JSON gives 0 too, so the wait just looks
        // again.
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return QJsonDocument::fromJson(file.readAll()).object().value(u"runs"_s).toInt();
    }

    QTemporaryDir home;
};

TEST_F(StoreTest, EachEditionCountsItsOwnStartsInAStoreOfItsOwn)
{
    start(Edition::russian());
    start(Edition::ukrainian());
    start(Edition::ukrainian());

    EXPECT_EQ(runsOf(Edition::russian()), 1);
    EXPECT_EQ(runsOf(Edition::ukrainian()), 2);
}

} // namespace
