#pragma once

#include "service/Channel.h"
#include "service/video/ChildProcess.h"

#include <QFutureWatcher>
#include <QImage>

namespace service {

/// A few seconds of one channel in one quality, as an H.264 and AAC file that can be played end to end for ever. It is
/// painted and encoded once, in the background, and found in the cache from then on.
class Loop : public QObject
{
    Q_OBJECT

public:
    Loop(const Channel &channel, bool highQuality, const QString &cacheFolder);
    ~Loop() override;

    /// Channels that look the same have the same name, and share their loop.
    static QString nameOf(const Channel &channel, bool highQuality);

    QString path() const { return m_path; }
    /// Encodes the file unless it is there or under way. `prepared` follows, never from inside this call.
    void prepare();

Q_SIGNALS:
    /// The file is there now, unless ffmpeg has failed.
    void prepared();

private:
    QStringList encoderArguments() const;
    QString unfinishedPath() const;
    void paintBatch();
    void writeBatch();
    void finish();

    Channel m_channel;
    QSize m_size;
    QString m_path;
    int m_nextFrame = 0;
    QFutureWatcher<QImage> m_batch;
    ChildProcess m_encoder;
};

} // namespace service
