#include "Seeds.h"

#include "media/AudioDecoder.h"
#include "media/AudioOutput.h"
#include "media/FlvReader.h"
#include "media/PacketQueue.h"
#include "media/Timeline.h"
#include "media/VideoDecoder.h"
#include "support/TestClip.h"

#include <QGuiApplication>
#include <QtEndian>

// A stream's audio and video messages on their way to the screen and the speaker, as the player takes them: the FLV
// reader, the timeline, the packet queues and the decoders, one after the other on one thread.
//
// The input is a run of messages, each a kind byte (odd for sound), a 32-bit timestamp, a 16-bit length and the body.

using namespace media;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype messageHeaderSize = 1 + 4 + 2;
/// Enough for a codec header, a keyframe and the pictures that follow, and few enough to keep an input quick.
constexpr int maxMessages = 48;
/// How far the playhead trails the newest complete moment, as with a player's shortest buffer.
constexpr Time trailing = 400ms;

struct Media {
    FlvReader reader;
    Timeline timeline;
    PacketQueue videoQueue;
    PacketQueue audioQueue;
    VideoDecoder video;
    AudioDecoder audio;
    bool videoStarted = false;

    void push(const rtmp::MediaMessage &message)
    {
        const bool isAudio = message.type == rtmp::MediaMessage::Type::Audio;
        std::optional<Packet> packet = isAudio ? reader.readAudio(message.payload) : reader.readVideo(message.payload);
        if (!packet)
            return;
        packet->time = timeline.place(isAudio ? Medium::Audio : Medium::Video, message.timestamp);
        (isAudio ? audioQueue : videoQueue).push(std::move(*packet));

        const Time playhead = std::max(timeline.complete() - trailing, Time{});
        for (PacketQueue *queue : {&videoQueue, &audioQueue})
            queue->skipTo(playhead);
        while (!videoQueue.isEmpty()) {
            Packet next = videoQueue.take();
            if (!std::exchange(videoStarted, true) && !next.keyframe)
                qFatal("Decoding starts without a keyframe");
            for (const Picture &picture : video.decode(next)) {
                if (!picture.frame.isValid() || picture.displaySize.isEmpty())
                    qFatal("A picture cannot be shown");
            }
        }
        while (!audioQueue.isEmpty()) {
            for (const Sound &sound : audio.decode(audioQueue.take())) {
                if (sound.samples.isEmpty() || sound.samples.size() % AudioOutput::bytesPerFrame != 0)
                    qFatal("Sound comes in broken frames");
            }
        }
    }
};

QByteArray serialised(const std::vector<rtmp::MediaMessage> &messages, std::size_t count)
{
    QByteArray bytes;
    for (const rtmp::MediaMessage &message : messages) {
        if (count-- == 0)
            break;
        bytes += char(message.type == rtmp::MediaMessage::Type::Audio ? 1 : 0);
        bytes += QByteArray(4, 0);
        qToBigEndian(message.timestamp, bytes.data() + bytes.size() - 4);
        bytes += QByteArray(2, 0);
        qToBigEndian(quint16(message.payload.size()), bytes.data() + bytes.size() - 2);
        bytes += message.payload.left(0xFFFF);
    }
    return bytes;
}

/// Short clips of each pair of codecs that ffmpeg can make for a stream.
std::vector<QByteArray> seeds()
{
    constexpr std::size_t messagesInSeed = 12;
    std::vector<QByteArray> made;
    for (const auto &[video, audio] : std::initializer_list<std::pair<QString, QString>>{
             {u"libx264 -preset veryfast -g 5 -bf 2"_s, u"aac -ar 44100"_s},
             {u"flv"_s, u"nellymoser"_s},
             {u"flashsv"_s, u"adpcm_swf -ar 22050"_s},
             {u"flashsv2"_s, u"pcm_s16le -ar 11025"_s},
         }) {
        TestClip clip{.video = video, .audio = audio, .size = QSize(32, 24), .seconds = 1};
        made.push_back(serialised(clip.encode(), messagesInSeed));
    }
    return made;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) // NOLINT(readability-identifier-naming)
{
    // Video frames need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    fuzz::plantSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    const QByteArrayView input(data, qsizetype(size));
    Media media;
    qsizetype position = 0;
    for (int count = 0; count < maxMessages && position + messageHeaderSize <= input.size(); ++count) {
        const char *header = input.data() + position;
        const auto length = qFromBigEndian<quint16>(header + 5);
        position += messageHeaderSize;
        rtmp::MediaMessage message{
            .type = header[0] & 1 ? rtmp::MediaMessage::Type::Audio : rtmp::MediaMessage::Type::Video,
            .timestamp = qFromBigEndian<quint32>(header + 1),
            .payload = input.sliced(position, std::min<qsizetype>(length, input.size() - position)).toByteArray()};
        position += message.payload.size();
        media.push(message);
    }
    return 0;
}
