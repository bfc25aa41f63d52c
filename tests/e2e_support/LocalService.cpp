#include "e2e_support/LocalService.h"

#include "support/Testing.h"

namespace {

QString servicePath()
{
    return QStringLiteral(VORLANO_BIN_DIR "/vorlano-service");
}

} // namespace

LocalService::LocalService(const QStringList &options)
    : m_program(servicePath(), QStringList{u"--chat-port=0"_s, u"--site-port=0"_s} + options)
{
    const QString ready = m_program.readLine();
    EXPECT_TRUE(ready.startsWith(u"ready ")) << m_program.errors().toStdString();
    const auto after = [&](const char *name) { return ready.section(QLatin1StringView(name), 1); };
    m_addresses = {after(" chat=").section(u' ', 0, 0), after(" site=").section(u' ', 0, 0), after(" folder=")};
}

LocalService::~LocalService()
{
    m_program.stop();
    const QString errors = m_program.errors();
    EXPECT_FALSE(errors.contains(u"Sanitizer") || errors.contains(u"no answer to the call")) << errors.toStdString();
}

QString LocalService::command(const QString &line) const
{
    Program sender(servicePath(), {u"--send-to"_s, m_addresses.folder, line});
    EXPECT_EQ(sender.finish(), 0) << line.toStdString() << ": " << sender.errors().toStdString();
    QStringList answer;
    for (QString next = sender.readLine(); !next.isNull(); next = sender.readLine())
        answer << next;
    return answer.join(u'\n');
}
