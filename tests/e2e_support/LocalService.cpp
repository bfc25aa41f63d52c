/*
 * Runs the service as a child process in a temporary folder that outlives restarts, and learns its
 * addresses from the line it prints once ready. The constructor and restart both go through start,
 * which replaces the program and the addresses; stop also checks what the program wrote to its
 * standard error.
 */
#include "e2e_support/LocalService.h"

#include "support/Testing.h"

namespace {

QString servicePath()
{
    return QStringLiteral(VORLANO_BIN_DIR "/vorlano-service");
}

} // namespace

LocalService::LocalService(const QStringList &options)
    : m_options(options)
{
    start({u"--chat-port=0"_s, u"--site-port=0"_s});
}

LocalService::~LocalService()
{
    stop();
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

void LocalService::restart()
{
    // Copied, because start overwrites m_addresses, and the new process must get the ports that
    // the old one had.
    const ServiceAddresses before = m_addresses;
    stop();
    start({u"--chat-port="_s + before.chat.section(u':', -1),
           u"--site-port="_s + QString::number(QUrl(before.site).port())});
    EXPECT_EQ(m_addresses.chat, before.chat);
    EXPECT_EQ(m_addresses.site, before.site);
}

void LocalService::start(const QStringList &ports)
{
    m_program =
        std::make_unique<Program>(servicePath(), ports + QStringList{u"--folder="_s + m_folder.path()} + m_options);
    const QString ready = m_program->readLine();
    EXPECT_TRUE(ready.startsWith(u"ready ")) << m_program->errors().toStdString();
    const auto after = [&](const char *name) { return ready.section(QLatin1StringView(name), 1); };
    // From "ready chat=a:70 site=b folder=/c d" this takes "a:70", "b" and "/c d"; only the
    // folder, which comes last, may hold a space.
    m_addresses = {after(" chat=").section(u' ', 0, 0), after(" site=").section(u' ', 0, 0), after(" folder=")};
}

void LocalService::stop()
{
    m_program->stop();
    const QString errors = m_program->errors();
    EXPECT_FALSE(errors.contains(u"Sanitizer") || errors.contains(u"no answer to the call")) << errors.toStdString();
}
