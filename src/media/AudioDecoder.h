#pragma once

#include "media/Codec.h"

#include <vector>

struct SwrContext;

namespace media {

/// A stretch of decoded sound in the format of `AudioOutput`.
struct Sound {
    Time time;
    QByteArray samples;
};

/// Decodes audio packets, of any rate and number of channels, into sound that the output takes.
class AudioDecoder
{
public:
    using Output = Sound;

    std::vector<Sound> decode(const Packet &packet);

private:
    struct Deleter {
        void operator()(SwrContext *context) const;
    };
    struct SourceFormat {
        int sampleFormat = -1;
        int sampleRate = 0;
        int channels = 0;

        bool operator==(const SourceFormat &) const = default;
    };

    QByteArray resample(const AVFrame &frame);
    void openResampler(const SourceFormat &format);

    Codec m_codec;
    SourceFormat m_format;
    std::unique_ptr<SwrContext, Deleter> m_resampler;
};

} // namespace media
