#pragma once

#include "service/video/Loop.h"

#include <QTemporaryDir>

namespace service {

/// nginx with its RTMP module on a free port of loopback, and an ffmpeg for each stream that somebody has asked for,
/// which publishes the channel's loop by copy.
class MediaServer : public QObject
{
public:
    explicit MediaServer(QString cacheFolder);
    ~MediaServer() override;

    /// Returns once nginx listens, on the same port as before if there was a before. Gives one line on what went wrong,
    /// or a null string.
    [[nodiscard]] QString start();
    void stop();
    /// The address that a stream's name is added to.
    QString url() const;

    /// Gives the stream's address. A player that comes before the first picture is kept waiting for it.
    QString publish(const Channel &channel, bool highQuality);
    /// Encodes the loops that the cache lacks, one after another, so that no first viewer has to wait.
    void prepare(const QList<Channel> &channels);

private:
    struct Stream {
        std::unique_ptr<Loop> loop;
        bool isWanted = false;
        std::unique_ptr<ChildProcess> publisher;
    };

    Stream &stream(const Channel &channel, bool highQuality);
    void startPublisher(const QString &name);
    void prepareNext();
    bool writeConfiguration();
    bool waitUntilListening();

    QString m_cacheFolder;
    QTemporaryDir m_folder;
    quint16 m_port = 0;
    std::unique_ptr<ChildProcess> m_nginx;
    std::map<QString, Stream> m_streams;
    QList<std::pair<Channel, bool>> m_unprepared;
};

} // namespace service
