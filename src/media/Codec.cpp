/*
 * Feeds packets to a libavcodec decoder and hands each frame to the handler with its time. When
 * the encoding changes, the old decoder is drained before the new one opens, so its last frames
 * still come out first. A null context means that no decoder could be opened, and packets are then
 * passed over.
 */
#include "media/Codec.h"

#include "media/FFmpeg.h"

#include <algorithm>

namespace media {
namespace {

/// 4K. A stream that claims more is not decoded, so that it cannot exhaust the memory.
constexpr int maxPixels = 4096 * 2304;

} // namespace

void Codec::decode(const Packet &packet, const FrameHandler &handler)
{
    if (packet.encoding != m_encoding) {
        drain(handler);
        open(packet.encoding);
    }
    if (!m_context || ffmpeg().av_new_packet(m_packet.get(), int(packet.data.size())) < 0)
        return;

    m_latest = packet.time + packet.delay;
    std::copy(packet.data.begin(), packet.data.end(), m_packet->data);
    // The decoder carries this through reordering to the matching frame: a picture decoded at 100
    // ms with a delay of 80 ms comes out with 180 ms.
    m_packet->pts = m_latest.count();
    m_packet->flags = packet.keyframe ? AV_PKT_FLAG_KEY : 0;
    ffmpeg().avcodec_send_packet(m_context.get(), m_packet.get());
    ffmpeg().av_packet_unref(m_packet.get());
    receive(handler);
}

void Codec::drain(const FrameHandler &handler)
{
    if (!m_context)
        return;
    // A null packet makes the decoder release what it holds back. It then refuses further packets
    // until its buffers are flushed.
    ffmpeg().avcodec_send_packet(m_context.get(), nullptr);
    receive(handler);
    ffmpeg().avcodec_flush_buffers(m_context.get());
}

void Codec::open(const Encoding &encoding)
{
    // Stored before anything can fail, so that later packets of an unusable encoding do not try to
    // open it again.
    m_encoding = encoding;
    m_frame.reset(ffmpeg().av_frame_alloc());
    m_packet.reset(ffmpeg().av_packet_alloc());
    const AVCodec *codec = ffmpeg().avcodec_find_decoder(encoding.codec);
    m_context.reset(codec ? ffmpeg().avcodec_alloc_context3(codec) : nullptr);
    if (!m_context)
        return;

    m_context->max_pixels = maxPixels;
    m_context->sample_rate = encoding.sampleRate;
    if (encoding.channels > 0)
        ffmpeg().av_channel_layout_default(&m_context->ch_layout, encoding.channels);
    if (!encoding.header.isEmpty()) {
        // The context takes ownership and frees this buffer, so it must come from FFmpeg's
        // allocator. Decoders may read past the end of the header, hence the zeroed padding.
        auto *header =
            static_cast<uint8_t *>(ffmpeg().av_mallocz(encoding.header.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        Q_CHECK_PTR(header);
        std::copy(encoding.header.begin(), encoding.header.end(), header);
        m_context->extradata = header;
        m_context->extradata_size = int(encoding.header.size());
    }
    if (ffmpeg().avcodec_open2(m_context.get(), codec, nullptr) < 0)
        m_context.reset();
}

void Codec::receive(const FrameHandler &handler)
{
    while (ffmpeg().avcodec_receive_frame(m_context.get(), m_frame.get()) >= 0) {
        handler(*m_frame, m_frame->pts == AV_NOPTS_VALUE ? m_latest : Time(m_frame->pts));
        ffmpeg().av_frame_unref(m_frame.get());
    }
}

void Codec::Deleter::operator()(AVCodecContext *context) const
{
    ffmpeg().avcodec_free_context(&context);
}

void Codec::Deleter::operator()(AVFrame *frame) const
{
    ffmpeg().av_frame_free(&frame);
}

void Codec::Deleter::operator()(AVPacket *packet) const
{
    ffmpeg().av_packet_free(&packet);
}

} // namespace media
