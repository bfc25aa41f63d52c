/*
 * Paints 200 frames of a channel, pipes them raw into ffmpeg and keeps the result under a name
 * made from its recipe. `prepare` starts the encoder, whose start sets off the first batch; from
 * there `writeBatch` and `paintBatch` alternate until the last frame is out and the input is
 * closed. The encoder's end leads to `finish`, which moves the file into place and emits
 * `prepared`. Signals drive all this, and only the painting runs on other threads.
 */
#include "service/video/Loop.h"

#include "service/video/Frame.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtConcurrentMap>

#include <numeric>

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr int framesPerSecond = 25;
// At 48 kHz this is a whole number of AAC frames too, so picture and sound stay in step from round to round.
constexpr int seconds = 8;
constexpr int frameCount = seconds * framesPerSecond;
// 384000 samples in frames of 1024 make exactly 375.
constexpr int soundFrameCount = seconds * 48000 / 1024;
/// So many frames are painted side by side while those before them go to the encoder.
constexpr int batchSize = 5;
// `writeBatch` compares only after whole batches, so the last one has to end on the last frame.
static_assert(frameCount % batchSize == 0);

QByteArrayView pixelsOf(const QImage &image)
{
    return {image.constBits(), image.sizeInBytes()};
}

/// A quiet chime that steps through a chord twice a second, in a key that depends on the channel.
QString tune(const Channel &channel)
{
    const int baseHertz = 196 + static_cast<int>(qChecksum(channel.logo().toUtf8()) % 8) * 18;
    // The arguments are split at spaces later, so this must hold none. The pitch factor runs 1,
    // 1.75, 1.5, 1.25 in steps of half a second, so four rounds fill the eight seconds.
    return u"aevalsrc='0.03*sin(2*PI*%1*(1+mod(floor(2*t)*3,4)/4)*t)*min(1,80*mod(t,0.5))*exp(-9*mod(t,0.5))'"
           ":s=48000:c=stereo"_s.arg(baseHertz);
}

} // namespace

Loop::Loop(const Channel &channel, bool highQuality, const QString &cacheFolder)
    : m_channel(channel)
    , m_size(highQuality ? QSize(1280, 720) : QSize(640, 360))
{
    // A change to the scene or to the encoding gives another file.
    QCryptographicHash recipe(QCryptographicHash::Sha256);
    recipe.addData(pixelsOf(paintFrame(m_channel, {160, 90}, 0.3)));
    recipe.addData(encoderArguments().join(u' ').toUtf8());
    m_path = u"%1/%2-%3.flv"_s.arg(cacheFolder, nameOf(channel, highQuality),
                                   QString::fromLatin1(recipe.result().toHex().left(8)));

    connect(&m_encoder, &QProcess::started, this, &Loop::paintBatch);
    // Either the painting or the sending may end last, so both ask `writeBatch`.
    connect(&m_batch, &QFutureWatcherBase::finished, this, &Loop::writeBatch);
    connect(&m_encoder, &QProcess::bytesWritten, this, &Loop::writeBatch);
    connect(&m_encoder, &QProcess::finished, this, &Loop::finish);
}

Loop::~Loop()
{
    // `close` kills ffmpeg, and `finish` must not run on an object that is going away. The file is
    // removed only once ffmpeg no longer writes to it.
    m_encoder.disconnect(this);
    m_encoder.close();
    m_batch.waitForFinished();
    QFile::remove(unfinishedPath());
}

QString Loop::nameOf(const Channel &channel, bool highQuality)
{
    QString name = channel.scene() + channel.logo().toLower();
    name.removeIf([](QChar letter) { return !letter.isLetterOrNumber(); });
    return name + (highQuality ? u"_hq"_s : u"_lq"_s);
}

void Loop::prepare()
{
    if (m_encoder.state() != QProcess::NotRunning)
        return;
    if (QFile::exists(m_path)) {
        QMetaObject::invokeMethod(this, &Loop::prepared, Qt::QueuedConnection);
        return;
    }
    QDir().mkpath(QFileInfo(m_path).path());
    m_nextFrame = 0;
    m_encoder.start(u"ffmpeg"_s, encoderArguments() << unfinishedPath());
}

QStringList Loop::encoderArguments() const
{
    const QString picture = u"-f rawvideo -pixel_format bgr0 -video_size %1x%2 -framerate %3 -i -"_s.arg(m_size.width())
                                .arg(m_size.height())
                                .arg(framesPerSecond);
    // The sound source has no end of its own, so `-t` sets one; the filter drops every sound
    // packet from number 375 on.
    const QString coding =
        u"-c:v libx264 -preset superfast -threads 2 -crf 22 -pix_fmt yuv420p -colorspace smpte170m -bf 0 -g %1 "
        "-sc_threshold 0 -c:a aac -b:a 64k -t %2 -bsf:a noise=drop=gte(n\\,%3) -f flv -y"_s.arg(framesPerSecond)
            .arg(seconds)
            .arg(soundFrameCount);
    return u"-loglevel error %1 -f lavfi -i %2 %3"_s.arg(picture, tune(m_channel), coding).split(u' ');
}

QString Loop::unfinishedPath() const
{
    // Several services may share the cache.
    return u"%1.%2"_s.arg(m_path).arg(QCoreApplication::applicationPid());
}

void Loop::paintBatch()
{
    QList<int> frames(batchSize);
    std::iota(frames.begin(), frames.end(), m_nextFrame);
    m_nextFrame += batchSize;
    m_batch.setFuture(QtConcurrent::mapped(std::move(frames), [channel = m_channel, size = m_size](int frame) {
        // Frame 199 has phase 0.995; phase 1 would repeat frame 0.
        return paintFrame(channel, size, static_cast<double>(frame) / frameCount);
    }));
}

void Loop::writeBatch()
{
    // A painted batch waits until the one before has left for the pipe, so about 18 MB at most is
    // queued in high quality.
    const bool isPainted = m_batch.future().resultCount() == batchSize;
    if (!isPainted || m_encoder.bytesToWrite() > 0 || m_encoder.state() != QProcess::Running)
        return;
    for (const QImage &frame : m_batch.future().results())
        m_encoder.write(pixelsOf(frame).data(), frame.sizeInBytes());
    // An empty future has no results, so a further signal cannot write this batch twice.
    m_batch.setFuture({});

    if (m_nextFrame < frameCount)
        paintBatch();
    else
        m_encoder.closeWriteChannel();
}

void Loop::finish()
{
    const bool isWhole = m_encoder.exitStatus() == QProcess::NormalExit && m_encoder.exitCode() == 0;
    // `rename` does not overwrite: if another service was first, its file stays and this one goes.
    if (!isWhole || !QFile::rename(unfinishedPath(), m_path))
        QFile::remove(unfinishedPath());
    Q_EMIT prepared();
}

} // namespace service

#include "moc_Loop.cpp"
