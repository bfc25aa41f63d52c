#pragma once

#include "media/Packet.h"

#include <functional>
#include <memory>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace media {

/// A libavcodec decoder that reopens itself whenever the encoding of its packets changes. A damaged packet gives
/// whatever can be made of it, or nothing.
class Codec
{
public:
    /// Gets each decoded frame, valid during the call, with the time at which it is to be played.
    using FrameHandler = std::function<void(const AVFrame &, Time)>;

    void decode(const Packet &packet, const FrameHandler &handler);
    /// Gives up the frames held back for reordering. Decoding must resume with a keyframe.
    void drain(const FrameHandler &handler);

private:
    struct Deleter {
        void operator()(AVCodecContext *context) const;
        void operator()(AVFrame *frame) const;
        void operator()(AVPacket *packet) const;
    };

    void open(const Encoding &encoding);
    void receive(const FrameHandler &handler);

    Encoding m_encoding;
    std::unique_ptr<AVCodecContext, Deleter> m_context;
    std::unique_ptr<AVFrame, Deleter> m_frame;
    std::unique_ptr<AVPacket, Deleter> m_packet;
    Time m_latest{};
};

} // namespace media
