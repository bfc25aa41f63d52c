#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace media {

/// The functions of the FFmpeg libraries, which are loaded when first needed and not with the program: the dozens
/// of libraries that they bring along take longer to load than Qt does.
class FFmpeg
{
public:
    /// Loads them on another thread, so that the first channel need not wait.
    static void preload();

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name
#define FUNCTION(library, name)                                                                                        \
    decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(resolve(library, #name))
    FUNCTION(codec, av_new_packet);
    FUNCTION(codec, av_packet_alloc);
    FUNCTION(codec, av_packet_free);
    FUNCTION(codec, av_packet_unref);
    FUNCTION(codec, avcodec_alloc_context3);
    FUNCTION(codec, avcodec_find_decoder);
    FUNCTION(codec, avcodec_flush_buffers);
    FUNCTION(codec, avcodec_free_context);
    FUNCTION(codec, avcodec_open2);
    FUNCTION(codec, avcodec_receive_frame);
    FUNCTION(codec, avcodec_send_packet);

    FUNCTION(util, av_channel_layout_default);
    FUNCTION(util, av_frame_alloc);
    FUNCTION(util, av_frame_free);
    FUNCTION(util, av_frame_unref);
    FUNCTION(util, av_image_copy_plane);
    FUNCTION(util, av_log_set_level);
    FUNCTION(util, av_mallocz);
    FUNCTION(util, av_pix_fmt_desc_get);

    FUNCTION(resample, swr_alloc_set_opts2);
    FUNCTION(resample, swr_convert);
    FUNCTION(resample, swr_free);
    FUNCTION(resample, swr_get_out_samples);
    FUNCTION(resample, swr_init);

    FUNCTION(scale, sws_freeContext);
    FUNCTION(scale, sws_getCachedContext);
    FUNCTION(scale, sws_scale);
#undef FUNCTION

private:
    struct Library {
        const char *name;
        int version;
    };
    using Function = void (*)();

    static constexpr Library codec{"avcodec", LIBAVCODEC_VERSION_MAJOR};
    static constexpr Library util{"avutil", LIBAVUTIL_VERSION_MAJOR};
    static constexpr Library resample{"swresample", LIBSWRESAMPLE_VERSION_MAJOR};
    static constexpr Library scale{"swscale", LIBSWSCALE_VERSION_MAJOR};

    friend const FFmpeg &ffmpeg();

    FFmpeg();
    static Function resolve(const Library &library, const char *name);
};

/// Any thread may ask; the first one to do so waits for the loading.
const FFmpeg &ffmpeg();

} // namespace media
