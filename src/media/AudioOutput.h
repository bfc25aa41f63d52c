#pragma once

#include "media/Time.h"

#include <QByteArrayView>

namespace media {

/// Where decoded sound goes, as interleaved 16-bit stereo at 48 kHz. Destroying it silences it.
class AudioOutput
{
public:
    static constexpr int sampleRate = 48'000;
    static constexpr int channels = 2;
    static constexpr int bytesPerFrame = channels * sizeof(qint16);

    static constexpr Time duration(qsizetype bytes)
    {
        return Time(std::chrono::seconds(bytes / bytesPerFrame)) / sampleRate;
    }

    virtual ~AudioOutput() = default;

    /// Takes as many whole frames as it has room for, none when there is no device, and returns their size in bytes.
    virtual qsizetype write(QByteArrayView samples) = 0;
    /// How much of what was written has not been heard yet.
    virtual Time pending() const = 0;
    /// Drops what is pending.
    virtual void discard() = 0;
};

} // namespace media
