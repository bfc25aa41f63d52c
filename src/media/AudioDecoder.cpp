/*
 * Runs a packet through the codec, converts each frame to the output's format and joins the
 * results into one sound that carries the packet's time. The resampler is kept between calls and
 * replaced when the frames' sample format, rate or channel count changes.
 */
#include "media/AudioDecoder.h"

#include "media/AudioOutput.h"
#include "media/FFmpeg.h"

namespace media {
namespace {

/// A damaged header can claim any rate, and a tiny one would turn a packet into hours of sound.
constexpr int lowestSampleRate = 4000;

} // namespace

std::vector<Sound> AudioDecoder::decode(const Packet &packet)
{
    QByteArray samples;
    m_codec.decode(packet, [&](const AVFrame &frame, Time) { samples += resample(frame); });
    if (samples.isEmpty())
        return {};
    return {{packet.time, samples}};
}

QByteArray AudioDecoder::resample(const AVFrame &frame)
{
    if (const SourceFormat format{frame.format, frame.sample_rate, frame.ch_layout.nb_channels}; format != m_format)
        openResampler(format);
    // This is an upper bound that includes samples still buffered in the resampler. Without a
    // resampler the frame gives no sound.
    const int room = m_resampler ? ffmpeg().swr_get_out_samples(m_resampler.get(), frame.nb_samples) : 0;
    if (room <= 0)
        return {};

    QByteArray samples(qsizetype(room) * AudioOutput::bytesPerFrame, Qt::Uninitialized);
    auto *target = reinterpret_cast<uint8_t *>(samples.data());
    const int count = ffmpeg().swr_convert(m_resampler.get(), &target, room,
                                           const_cast<const uint8_t **>(frame.extended_data), frame.nb_samples);
    // Cuts off the part that was not filled: 1000 converted frames keep 4000 bytes. A failed
    // conversion returns a negative count and leaves nothing.
    samples.truncate(qsizetype(std::max(count, 0)) * AudioOutput::bytesPerFrame);
    return samples;
}

void AudioDecoder::openResampler(const SourceFormat &format)
{
    // Stored even if opening fails, so that further frames of this format are dropped without
    // another attempt.
    m_format = format;
    AVChannelLayout source{};
    AVChannelLayout target{};
    ffmpeg().av_channel_layout_default(&source, format.channels);
    ffmpeg().av_channel_layout_default(&target, AudioOutput::channels);

    SwrContext *resampler = nullptr;
    ffmpeg().swr_alloc_set_opts2(&resampler, &target, AV_SAMPLE_FMT_S16, AudioOutput::sampleRate, &source,
                                 AVSampleFormat(format.sampleFormat), format.sampleRate, 0, nullptr);
    m_resampler.reset(resampler);
    if (!resampler || format.sampleRate < lowestSampleRate || ffmpeg().swr_init(resampler) < 0)
        m_resampler.reset();
}

void AudioDecoder::Deleter::operator()(SwrContext *context) const
{
    ffmpeg().swr_free(&context);
}

} // namespace media
