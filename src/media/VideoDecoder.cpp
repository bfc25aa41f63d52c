/*
 * Turns compressed video packets into frames that a video sink can show. Each packet goes to
 * m_codec, which hands its decoded frames back through a callback; toVideoFrame then copies planar
 * 4:2:0 as it stands and has other layouts converted. The object keeps state between calls: the
 * scaler, and a first packet that was drained early and has to be decoded again. Packets must
 * therefore come in decoding order and from one stream.
 */
#include "media/VideoDecoder.h"

#include "media/FFmpeg.h"

#include <array>

namespace media {
namespace {

constexpr int planeCount = 3;
constexpr int standardDefinitionHeight = 576;

/// The sink's name for the frame's layout, or none. Qt 6.4 makes a Format_YUV422P frame with the colour planes of
/// 4:2:0, half as long as its rows need, so 4:2:2 is converted like the other layouts.
QVideoFrameFormat::PixelFormat sinkLayout(const AVFrame &frame)
{
    switch (frame.format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_YUVA420P:
        return QVideoFrameFormat::Format_YUV420P;
    default:
        return QVideoFrameFormat::Format_Invalid;
    }
}

// Settles the matrix when the stream does not name one: untagged YUV 720 rows high counts as
// BT.709, 576 rows or fewer as BT.601. Untagged RGB gives false whatever its height, because
// swscale turns RGB into YUV with BT.601 coefficients by default.
bool isBt709(const AVFrame &frame)
{
    const bool isYuv = !(ffmpeg().av_pix_fmt_desc_get(AVPixelFormat(frame.format))->flags & AV_PIX_FMT_FLAG_RGB);
    if (frame.colorspace == AVCOL_SPC_UNSPECIFIED)
        return isYuv && frame.height > standardDefinitionHeight;
    return frame.colorspace == AVCOL_SPC_BT709;
}

// Widens or narrows by the pixel shape and leaves the height alone: 720x576 with a ratio of 16:15
// gives 768x576. An unknown ratio of 0:1 yields 0, which fails the range check, so the stored
// width is used.
QSize displaySize(const AVFrame &frame)
{
    const double stretch = av_q2d(frame.sample_aspect_ratio);
    const bool plausible = stretch >= 0.25 && stretch <= 4;
    return {plausible ? qRound(frame.width * stretch) : frame.width, frame.height};
}

void copyPlanes(const AVFrame &source, QVideoFrame &target)
{
    for (int plane = 0; plane < planeCount; ++plane) {
        // Samples are one byte each, so a width in pixels is also the byte count that is copied
        // per row. The target's sides are even, which makes the halves exact; an alpha plane would
        // be the fourth and is left out.
        const int width = plane == 0 ? target.width() : target.width() / 2;
        const int height = plane == 0 ? target.height() : target.height() / 2;
        ffmpeg().av_image_copy_plane(target.bits(plane), target.bytesPerLine(plane), source.data[plane],
                                     source.linesize[plane], width, height);
    }
}

} // namespace

std::vector<Picture> VideoDecoder::decode(const Packet &packet)
{
    std::vector<Picture> pictures;
    const auto collect = [&](const AVFrame &source, Time time) {
        if (const QVideoFrame frame = toVideoFrame(source); frame.isValid())
            pictures.push_back({time, frame, displaySize(source)});
    };
    // The kept keyframe goes in ahead of the new packet, whose pictures may refer to it. The
    // exchange empties the member, so this happens once.
    if (const auto keyframe = std::exchange(m_drainedKeyframe, std::nullopt))
        m_codec.decode(*keyframe, collect);
    m_codec.decode(packet, collect);

    // A codec that reorders holds its first picture back until more packets have come, and the viewer is waiting for
    // it. So it is forced out, and the keyframe decoded again later, for the pictures that refer to it.
    if (!std::exchange(m_started, true) && pictures.empty()) {
        // The drained pictures are added to the same vector and so are returned by this very call.
        m_codec.drain(collect);
        m_drainedKeyframe = packet;
    }
    return pictures;
}

QVideoFrame VideoDecoder::toVideoFrame(const AVFrame &source)
{
    const auto layout = sinkLayout(source);
    const bool converted = layout == QVideoFrameFormat::Format_Invalid;
    // Clearing the lowest bit crops an odd last column or row, since 4:2:0 colour planes cover two
    // pixels each way: 853x481 becomes 852x480. A side of one pixel becomes zero, and the frame is
    // given up.
    const QSize evenSize(source.width & ~1, source.height & ~1);
    if (evenSize.isEmpty())
        return {};

    QVideoFrameFormat format(evenSize, converted ? QVideoFrameFormat::Format_YUV420P : layout);
    format.setColorSpace(isBt709(source) ? QVideoFrameFormat::ColorSpace_BT709 : QVideoFrameFormat::ColorSpace_BT601);
    // swscale writes limited range by default, so full range is declared only for planes that are
    // copied unchanged.
    format.setColorRange(!converted && source.color_range == AVCOL_RANGE_JPEG ? QVideoFrameFormat::ColorRange_Full
                                                                              : QVideoFrameFormat::ColorRange_Video);
    QVideoFrame frame(format);
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    bool filled = true;
    if (converted)
        filled = convert(source, frame);
    else
        copyPlanes(source, frame);
    // Unmapping ends the write access and has to come before the frame is given out, on failure as
    // well.
    frame.unmap();
    return filled ? frame : QVideoFrame();
}

bool VideoDecoder::convert(const AVFrame &source, QVideoFrame &target)
{
    // sws_getCachedContext either reuses the context it is given or frees it and makes another.
    // Ownership must therefore be released to it; with get(), reset would free a context that is
    // already gone or still in use.
    m_converter.reset(ffmpeg().sws_getCachedContext(m_converter.release(), target.width(), target.height(),
                                                    AVPixelFormat(source.format), target.width(), target.height(),
                                                    AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_converter)
        return false;
    const std::array<uint8_t *, 4> planes{target.bits(0), target.bits(1), target.bits(2)};
    const std::array<int, 4> strides{target.bytesPerLine(0), target.bytesPerLine(1), target.bytesPerLine(2)};
    return ffmpeg().sws_scale(m_converter.get(), source.data, source.linesize, 0, target.height(), planes.data(),
                              strides.data())
           > 0;
}

void VideoDecoder::Deleter::operator()(SwsContext *context) const
{
    ffmpeg().sws_freeContext(context);
}

} // namespace media
