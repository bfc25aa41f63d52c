/*
 * Reads the codec and format from the first byte of a tag and returns the coded data as a packet
 * with its encoding. AVC and AAC tags have a second byte that tells a codec header from coded
 * data. The header is kept and attached to each later packet of that codec; until one has come,
 * coded AVC or AAC data gives nothing.
 */
#include "media/FlvReader.h"

#include <QtEndian>

#include <array>

using namespace std::chrono_literals;

namespace media {
namespace {

enum FrameType { KeyFrame = 1, GeneratedKeyFrame = 4, CommandFrame = 5 };
enum VideoCodec { H263 = 2, Screen = 3, Vp6 = 4, Vp6Alpha = 5, Screen2 = 6, Avc = 7 };
enum AudioCodec {
    Pcm = 0,
    Adpcm = 1,
    Mp3 = 2,
    PcmLittleEndian = 3,
    Nellymoser16k = 4,
    Nellymoser8k = 5,
    Nellymoser = 6,
    ALaw = 7,
    MuLaw = 8,
    Aac = 10,
    Speex = 11,
    Mp3At8k = 14,
};
/// The second byte of an AVC or AAC tag.
enum Content { Header = 0, Coded = 1 };

/// No encoder reorders further; a damaged delay would hold up every picture behind it.
constexpr auto longestDelay = 2s;

// The high four bits are the codec; below them come the rate index, the sample width and the
// channels. So 0x2E is MP3 at 44100 Hz, 16 bits, mono. Codecs with a fixed rate or channel count
// ignore the matching bits.
Encoding audioEncoding(quint8 flags)
{
    constexpr std::array rates{5512, 11025, 22050, 44100};
    const int rate = rates[(flags >> 2) & 3];
    const bool wideSamples = flags & 2;
    const int channels = (flags & 1) + 1;

    switch (flags >> 4) {
    case Pcm:
    case PcmLittleEndian:
        return {wideSamples ? AV_CODEC_ID_PCM_S16LE : AV_CODEC_ID_PCM_U8, {}, rate, channels};
    case Adpcm:
        return {AV_CODEC_ID_ADPCM_SWF, {}, rate, channels};
    case Mp3:
    case Mp3At8k:
        return {AV_CODEC_ID_MP3, {}, rate, channels};
    case Nellymoser16k:
        return {AV_CODEC_ID_NELLYMOSER, {}, 16000, 1};
    case Nellymoser8k:
        return {AV_CODEC_ID_NELLYMOSER, {}, 8000, 1};
    case Nellymoser:
        return {AV_CODEC_ID_NELLYMOSER, {}, rate, 1};
    case ALaw:
        return {AV_CODEC_ID_PCM_ALAW, {}, 8000, channels};
    case MuLaw:
        return {AV_CODEC_ID_PCM_MULAW, {}, 8000, channels};
    case Speex:
        return {AV_CODEC_ID_SPEEX, {}, 16000, 1};
    default:
        return {};
    }
}

std::optional<Packet> packet(Encoding encoding, QByteArray data, bool keyframe = true, Time delay = {})
{
    if (encoding.codec == AV_CODEC_ID_NONE || data.isEmpty())
        return std::nullopt;
    return Packet{.encoding = std::move(encoding), .data = std::move(data), .keyframe = keyframe, .delay = delay};
}

} // namespace

std::optional<Packet> FlvReader::readVideo(const QByteArray &tag)
{
    if (tag.isEmpty())
        return std::nullopt;
    // The cast matters where `char` is signed, since a byte above 0x7F would give a negative type.
    // For example, 0x17 gives type 1, a keyframe, and codec 7, AVC.
    const int frameType = quint8(tag[0]) >> 4;
    if (frameType == CommandFrame)
        return std::nullopt;

    const bool keyframe = frameType == KeyFrame || frameType == GeneratedKeyFrame;
    // For VP6 the byte after the flags becomes the decoder's header and is left out of the data.
    // With a size of 0 the header stays empty.
    const auto afterHeader = [&](AVCodecID codec, qsizetype headerSize) {
        return packet({codec, tag.mid(1, headerSize)}, tag.mid(1 + headerSize), keyframe);
    };
    switch (tag[0] & 0x0f) {
    case H263:
        return afterHeader(AV_CODEC_ID_FLV1, 0);
    case Screen:
        return afterHeader(AV_CODEC_ID_FLASHSV, 0);
    case Screen2:
        return afterHeader(AV_CODEC_ID_FLASHSV2, 0);
    case Vp6:
        return afterHeader(AV_CODEC_ID_VP6F, 1);
    case Vp6Alpha:
        return afterHeader(AV_CODEC_ID_VP6A, 1);
    case Avc:
        return readAvc(tag, keyframe);
    default:
        return std::nullopt;
    }
}

std::optional<Packet> FlvReader::readAudio(const QByteArray &tag)
{
    if (tag.isEmpty())
        return std::nullopt;
    const auto flags = quint8(tag[0]);
    return flags >> 4 == Aac ? readAac(tag) : packet(audioEncoding(flags), tag.mid(1));
}

std::optional<Packet> FlvReader::readAvc(const QByteArray &tag, bool keyframe)
{
    constexpr qsizetype prefixSize = 5;
    if (tag.size() <= prefixSize)
        return std::nullopt;
    // A header that differs from the last one changes the encoding of the packets after it, which
    // makes `Codec` reopen its decoder.
    if (tag[1] == Header)
        m_avcHeader = tag.mid(prefixSize);
    if (tag[1] != Coded || m_avcHeader.isEmpty())
        return std::nullopt;

    // Reads four bytes, of which the left shift pushes out the content type; the right shift then
    // extends the sign. The bytes 01 FF FF D8 become 0xFFFFD800 and then -40 ms.
    const auto signed24Bits = qint32(qFromBigEndian<quint32>(tag.constData() + 1) << 8) >> 8;
    const std::chrono::milliseconds delay(signed24Bits);
    return packet({AV_CODEC_ID_H264, m_avcHeader}, tag.mid(prefixSize), keyframe,
                  abs(delay) > longestDelay ? 0ms : delay);
}

std::optional<Packet> FlvReader::readAac(const QByteArray &tag)
{
    constexpr qsizetype prefixSize = 2;
    if (tag.size() <= prefixSize)
        return std::nullopt;
    if (tag[1] == Header)
        m_aacHeader = tag.mid(prefixSize);
    if (tag[1] != Coded || m_aacHeader.isEmpty())
        return std::nullopt;
    return packet({AV_CODEC_ID_AAC, m_aacHeader}, tag.mid(prefixSize));
}

} // namespace media
