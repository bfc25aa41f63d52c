#pragma once

#include "media/Time.h"

#include <QByteArray>

extern "C" {
#include <libavcodec/codec_id.h>
}

namespace media {

/// All that is needed to open a decoder.
struct Encoding {
    AVCodecID codec = AV_CODEC_ID_NONE;
    QByteArray header;
    int sampleRate = 0;
    int channels = 0;

    bool operator==(const Encoding &) const = default;
};

/// One coded picture or stretch of sound. Each packet carries its encoding, so that any run of packets can be dropped
/// without losing a codec header.
struct Packet {
    Encoding encoding;
    QByteArray data;
    /// Decoding can start here.
    bool keyframe = true;
    /// When it is decoded.
    Time time{};
    /// How much later it is shown; not zero where pictures are reordered.
    Time delay{};
};

} // namespace media
