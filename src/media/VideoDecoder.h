#pragma once

#include "media/Codec.h"

#include <QVideoFrame>

#include <optional>
#include <vector>

struct SwsContext;

namespace media {

/// A decoded picture.
struct Picture {
    Time time;
    QVideoFrame frame;
    /// The frame's size in square pixels.
    QSize displaySize;
};

/// Decodes video packets into YUV frames. Only the rare layouts that a video sink cannot take are converted.
class VideoDecoder
{
public:
    using Output = Picture;

    std::vector<Picture> decode(const Packet &packet);

private:
    struct Deleter {
        void operator()(SwsContext *context) const;
    };

    QVideoFrame toVideoFrame(const AVFrame &source);
    bool convert(const AVFrame &source, QVideoFrame &target);

    Codec m_codec;
    std::unique_ptr<SwsContext, Deleter> m_converter;
    std::optional<Packet> m_drainedKeyframe;
    bool m_started = false;
};

} // namespace media
