#include "service/Service.h"

#include "service/video/MediaServer.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace service {

namespace {

constexpr auto showCheckPeriod = 30s;

void announceShowsBegunAfter(World &world, Time since)
{
    for (const Client &client : world.rooms().clients()) {
        for (const Channel &channel : world.channels()) {
            for (const Channel::Show &show : channel.shows(since, world.now(), client.edition)) {
                if (show.start > since)
                    client.tell(u"startShow"_s, show.title, channel.id());
            }
        }
    }
}

} // namespace

Service::Service(Clock &clock, const Options &options)
    : m_options(options)
    , m_folder(QDir::temp().filePath(u"vorlano-service-XXXXXX"_s))
    , m_world(clock, Seed::builtIn(options.seedAdditions), options.start)
    , m_chat(m_world, options.chatPort)
    , m_site(m_world)
{
}

Service::~Service() = default;

QString Service::start()
{
    const QString busy = u"port %1 is in use, so the %2 cannot start"_s;
    if (!m_chat.start())
        return busy.arg(m_options.chatPort).arg(u"chat server"_s);
    if (!m_site.listen(m_options.sitePort))
        return busy.arg(m_options.sitePort).arg(u"site"_s);
    if (!writeTokens())
        return u"cannot write to a temporary folder in %1"_s.arg(QDir::tempPath());
    if (!m_options.hasVideo)
        return {};

    m_media = std::make_unique<MediaServer>(QStringLiteral(VORLANO_LOOP_CACHE));
    m_world.streamAddress = std::bind_front(&MediaServer::publish, m_media.get());
    return m_media->start();
}

void Service::announceShows()
{
    m_showTimer = m_world.clock().every(showCheckPeriod, [this, checked = m_world.now()]() mutable {
        announceShowsBegunAfter(m_world, checked);
        checked = m_world.now();
    });
}

QString Service::chatAddress() const
{
    return u"127.0.0.1:%1"_s.arg(m_chat.port());
}

bool Service::writeTokens()
{
    QString table;
    for (const Account &account : m_world.accounts())
        table += u"%1 %2 %3\n"_s.arg(account.name, account.email, account.token);

    if (!m_folder.isValid())
        return false;
    QFile file(m_folder.filePath(u"accounts"_s));
    return file.open(QIODevice::WriteOnly) && file.write(table.toUtf8()) > 0 && file.flush();
}

} // namespace service
