/*
 * Runs nginx as a local RTMP server and feeds it with one ffmpeg per wanted stream. `publish`
 * marks a stream as wanted and has its loop prepared; the loop's `prepared` signal then calls
 * `startPublisher`, which checks for itself whether everything is there. `start` makes the same
 * call for all known streams, so a stream may be asked for before or after the start. `prepare`
 * fills the cache through a queue and puts nothing on air by itself.
 */
#include "service/video/MediaServer.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace service {

namespace {

constexpr auto startLimit = 20s;
constexpr int pollMilliseconds = 10;

// With daemon and master process off, nginx is just the child that was started, so ending that
// child ends the server. The pid file lands in the folder given by `-p`.
constexpr auto configuration = R"(
load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
pid nginx.pid;
error_log stderr crit;
events {}
rtmp {
    access_log off;
    server {
        listen 127.0.0.1:%1;
        application live { live on; }
    }
}
)";

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QString findNginx()
{
    const QString onPath = QStandardPaths::findExecutable(u"nginx"_s);
    // /usr/sbin is often not on an ordinary user's path.
    return onPath.isEmpty() ? QStandardPaths::findExecutable(u"nginx"_s, {u"/usr/sbin"_s}) : onPath;
}

} // namespace

MediaServer::MediaServer(QString cacheFolder)
    : m_cacheFolder(std::move(cacheFolder))
    , m_folder(QDir::temp().filePath(u"vorlano-nginx-XXXXXX"_s))
{
}

// Members go in reverse order: the streams first, then nginx, then its folder.
MediaServer::~MediaServer() = default;

QString MediaServer::start()
{
    if (m_nginx)
        return {};
    const QString nginx = findNginx();
    if (nginx.isEmpty() || QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty())
        return u"the video needs nginx and ffmpeg; see scripts/packages.txt"_s;
    // A port once chosen is kept, so addresses given out earlier hold after a restart.
    if (m_port == 0)
        m_port = freePort();
    if (!writeConfiguration())
        return u"cannot write to a temporary folder in %1"_s.arg(QDir::tempPath());

    m_nginx = std::make_unique<ChildProcess>(ChildProcess::Rights::NotRoot);
    m_nginx->start(nginx, {u"-p"_s, m_folder.path(), u"-c"_s, u"nginx.conf"_s, u"-e"_s, u"stderr"_s});
    if (!waitUntilListening()) {
        m_nginx.reset();
        return u"nginx did not start"_s;
    }
    for (const auto &named : m_streams)
        startPublisher(named.first);
    return {};
}

void MediaServer::stop()
{
    // The loops and `isWanted` stay, so the next `start` can bring the same streams back.
    for (auto &named : m_streams)
        named.second.publisher.reset();
    m_nginx.reset();
}

QString MediaServer::url() const
{
    return u"rtmp://127.0.0.1:%1/live"_s.arg(m_port);
}

QString MediaServer::publish(const Channel &channel, bool highQuality)
{
    Stream &wanted = stream(channel, highQuality);
    wanted.isWanted = true;
    wanted.loop->prepare();
    return url() + u'/' + Loop::nameOf(channel, highQuality);
}

void MediaServer::prepare(const QList<Channel> &channels)
{
    for (const bool highQuality : {false, true}) {
        for (const Channel &channel : channels) {
            if (!highQuality || channel.hasHighQuality())
                m_unprepared.append({channel, highQuality});
        }
    }
    prepareNext();
}

MediaServer::Stream &MediaServer::stream(const Channel &channel, bool highQuality)
{
    const QString name = Loop::nameOf(channel, highQuality);
    // References into a `std::map` survive later insertions; the signal handler carries the name
    // and looks the stream up anew.
    Stream &stream = m_streams[name];
    if (!stream.loop) {
        stream.loop = std::make_unique<Loop>(channel, highQuality, m_cacheFolder);
        connect(stream.loop.get(), &Loop::prepared, this, [this, name] { startPublisher(name); });
    }
    return stream;
}

void MediaServer::startPublisher(const QString &name)
{
    Stream &stream = m_streams.at(name);
    // A publisher that has ended does not count, so the next `prepared` replaces it.
    const bool isOnAir = stream.publisher && stream.publisher->state() != QProcess::NotRunning;
    if (isOnAir || !stream.isWanted || !m_nginx || !QFile::exists(stream.loop->path()))
        return;

    stream.publisher = std::make_unique<ChildProcess>();
    stream.publisher->start(u"ffmpeg"_s, u"-loglevel error -nostdin -re -stream_loop -1 -i"_s.split(u' ')
                                             << stream.loop->path() << u"-c copy -f flv"_s.split(u' ')
                                             << url() + u'/' + name);
}

void MediaServer::prepareNext()
{
    if (m_unprepared.isEmpty())
        return;
    const auto [channel, highQuality] = m_unprepared.takeFirst();
    Loop &loop = *stream(channel, highQuality).loop;
    // Connected for one time only: a later `prepared` of this loop, say after `publish`, must not
    // move the queue on again. An encoding that ends in failure emits it too, so the queue goes
    // on.
    connect(&loop, &Loop::prepared, this, &MediaServer::prepareNext, Qt::SingleShotConnection);
    loop.prepare();
}

bool MediaServer::writeConfiguration()
{
    if (!m_folder.isValid())
        return false;
    QFile file(m_folder.filePath(u"nginx.conf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(QString::fromLatin1(configuration).arg(m_port).toLatin1()) < 0)
        return false;
    // Only a real root can give the folder away, and only its nginx runs as somebody else.
    for (const QString &path : {m_folder.path(), file.fileName()})
        std::ignore = chown(QFile::encodeName(path).constData(), ChildProcess::nobody, ChildProcess::nobody);
    // nginx reads the file right after this, so nothing may stay in the buffer.
    return file.flush();
}

bool MediaServer::waitUntilListening()
{
    for (const QDeadlineTimer deadline(startLimit); !deadline.hasExpired();) {
        // The wait is also the pause between two probes, and it notices at once if nginx exits.
        if (m_nginx->waitForFinished(pollMilliseconds) || m_nginx->state() == QProcess::NotRunning)
            return false;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected())
            return true;
    }
    return false;
}

} // namespace service
