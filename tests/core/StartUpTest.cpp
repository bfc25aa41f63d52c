/*
 * Checks what one launch of the client does before the server answers: which address it connects
 * to, which arguments it sends and what it keeps in the local store. Settings in launchConfig and
 * the platform fakes are read at launch, so a test changes them first and then calls relaunch.
 */
#include "app_support/AppTest.h"
#include "core/connect/QXLayoutConnect.h"
#include "platform/LocalStore.h"
#include "platform/LocaleIDs.h"

namespace {

using StartUpTest = AppTest;

const QString storeName = u"vq/s1"_s;

TEST_F(StartUpTest, EachEditionConnectsToItsOwnApplicationInItsOwnLanguage)
{
    const struct {
        QString language;
        bool localTest;
        QString url;
        QString title;
        QString nick;
    } editions[] = {
        {LocaleIDs::RU, false, "rtmpe://chat.test/vq/s2_android", "Подключаюсь к серверу...", "Гость"},
        {LocaleIDs::UA, false, "rtmpe://chat.test/vq/s3_android_ua", "Connecting to server...", "Гість"},
        {LocaleIDs::UA, true, "rtmpe://chat.test/vq/s1", "Connecting to server...", "Гість"},
        {"en_US", false, {}, "Connecting to server...", "Гость"},
    };
    for (const auto &edition : editions) {
        launchConfig.langDefaultCode = edition.language;
        launchConfig.localTest = edition.localTest;
        relaunch();

        EXPECT_EQ(server().url(), edition.url);
        EXPECT_EQ(app().state(), QX::Connect);
        EXPECT_EQ(app().connectLayout().title(), edition.title);
        EXPECT_EQ(me().nick(), edition.nick);
    }
}

TEST_F(StartUpTest, AFirstStartConnectsAsAnUnknownGuest)
{
    // The second argument is the stored device id, null until a sign-in has supplied one.
    EXPECT_EQ(server().attempts.first().arguments, Value::list({2, nullptr, "base", "gg", nullptr, nullptr, nullptr}));
    EXPECT_TRUE(platform.device().isKeptAwake);
}

TEST_F(StartUpTest, ALaterStartBringsTheDeviceIdButNoSession)
{
    signIn();
    launchConfig.mode = u"vk"_s;
    relaunch();

    EXPECT_EQ(server().attempts.first().arguments,
              Value::list({2, "device-1", "base", "vk", nullptr, nullptr, nullptr}));
    // The session must not reach the disk, not even under another key, hence the search through
    // the raw file.
    EXPECT_FALSE(platform.storage().files.value(storeName).contains("session"));
}

TEST_F(StartUpTest, StartsAreCounted)
{
    // runs() counts the starts before this one: the value is read first and then stored one
    // higher.
    EXPECT_EQ(config().runs(), 0);
    relaunch();
    relaunch();
    EXPECT_EQ(config().runs(), 2);

    // Text that is no number counts as 0, so this start stores 1.
    LocalStore(storeName).setValue(u"runs"_s, "many");
    relaunch();
    EXPECT_EQ(config().runs(), 0);
    EXPECT_EQ(LocalStore(storeName).value(u"runs"_s).toInt(), 1);
}

TEST_F(StartUpTest, AFailingStoreIsReportedAndTheClientConnectsAllTheSame)
{
    platform.storage().isWritable = false;
    relaunch();
    EXPECT_EQ(shown(), notice("store_cannot_be_written"_key));
    // Reading still works here, so the count of the earlier start comes through although the new
    // one cannot be saved.
    EXPECT_EQ(config().runs(), 1);
    EXPECT_EQ(server().attempts.size(), 1);

    platform.storage().isReadable = false;
    relaunch();
    EXPECT_EQ(shown(), notice("store_cannot_be_read"_key));
    // With reading broken too, the count falls back to 0, but the connection is still attempted
    // once.
    EXPECT_EQ(config().runs(), 0);
    EXPECT_EQ(server().attempts.size(), 1);
}

} // namespace
