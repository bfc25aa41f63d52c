/*
 * Ties the world, chat server, site and optional video server into one service and stores the
 * world's state in a folder. The constructor reads the state left there, `start` opens the ports
 * and writes the files, and the destructor saves again. Without a given folder it works in a
 * temporary one and saves no state.
 */
#include "service/Service.h"

#include "service/video/MediaServer.h"

#include <QJsonDocument>
#include <QSaveFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace service {

namespace {

constexpr auto showCheckPeriod = 30s;
/// A state bigger than this is no state of ours.
constexpr qint64 maxStateBytes = 16 << 20;

QString statePath(const QString &folder)
{
    return QDir(folder).filePath(u"state.json"_s);
}

/// What a service before left in the folder; undefined when there is nothing whole to read.
Value readState(const QString &folder)
{
    QFile file(statePath(folder));
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > maxStateBytes)
        return {};
    const Value state = Value::parseJson(file.readAll());
    return state.isRecord() ? state : Value();
}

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

// The folder's path depends on the temporary folder, and the world on the path. C++ initialises
// members in the order of their declaration, so the class must declare them in this order.
Service::Service(Clock &clock, const Options &options)
    : m_options(options)
    , m_temporaryFolder(options.folder.isEmpty()
                            ? std::make_unique<QTemporaryDir>(QDir::temp().filePath(u"vorlano-service-XXXXXX"_s))
                            : nullptr)
    , m_folder(m_temporaryFolder ? m_temporaryFolder->path() : QDir(options.folder).absolutePath())
    , m_world(clock, Seed::builtIn(options.seedAdditions), options.start, readState(m_folder))
    , m_chat(m_world, options.chatPort)
    , m_site(m_world)
{
}

Service::~Service()
{
    // A service that failed to start must not overwrite the folder's state, which may belong to
    // the one that holds the port.
    if (m_isStarted)
        keep();
}

QString Service::start()
{
    const QString busy = u"port %1 is in use, so the %2 cannot start"_s;
    // The ports come first, so that a second service on the same ones gives up before it touches
    // the folder.
    if (!m_chat.start())
        return busy.arg(m_options.chatPort).arg(u"chat server"_s);
    if (!m_site.listen(m_options.sitePort))
        return busy.arg(m_options.sitePort).arg(u"site"_s);
    // The folder must exist before anything is written to it. Saving already here shows at once
    // whether the state can be stored.
    if (!prepareFolder() || !writeTokens() || !keep())
        return u"cannot write to the folder %1"_s.arg(m_temporaryFolder ? QDir::tempPath() : m_folder);
    m_isStarted = true;
    if (!m_options.hasVideo)
        return {};

    m_media = std::make_unique<MediaServer>(QStringLiteral(VORLANO_LOOP_CACHE));
    m_world.streamAddress = std::bind_front(&MediaServer::publish, m_media.get());
    return m_media->start();
}

void Service::announceShows()
{
    // `checked` lives in the lambda and moves on at each round: with checks at 12:00:00, 12:00:30
    // and 12:01:00, a show that starts at 12:00:10 is announced at the second and passed over at
    // the third.
    m_showTimer = m_world.clock().every(showCheckPeriod, [this, checked = m_world.now()]() mutable {
        announceShowsBegunAfter(m_world, checked);
        checked = m_world.now();
    });
}

QString Service::chatAddress() const
{
    return u"127.0.0.1:%1"_s.arg(m_chat.port());
}

bool Service::keep() const
{
    if (m_temporaryFolder)
        return true;
    // QSaveFile replaces the old state only at `commit`, so a failed write leaves it whole.
    QSaveFile file(statePath(m_folder));
    return file.open(QIODevice::WriteOnly)
           && file.write(QJsonDocument(m_world.kept().toJson().toObject()).toJson(QJsonDocument::Compact)) > 0
           && file.commit();
}

bool Service::prepareFolder() const
{
    if (m_temporaryFolder)
        return m_temporaryFolder->isValid();
    // The folder holds every member's secrets.
    return QDir().mkpath(m_folder)
           && QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool Service::writeTokens()
{
    QString table;
    for (const Account &account : m_world.accounts())
        table += u"%1 %2 %3\n"_s.arg(account.name, account.email, account.token);

    QFile file(QDir(m_folder).filePath(u"accounts"_s));
    // `flush` brings out write errors that buffering would hide, such as a full disk.
    return file.open(QIODevice::WriteOnly) && file.write(table.toUtf8()) > 0 && file.flush();
}

} // namespace service
