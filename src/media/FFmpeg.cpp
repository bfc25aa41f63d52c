/*
 * Resolves the function pointers while the one shared object is constructed, which the first call
 * to `ffmpeg` sets off.
 */
#include "media/FFmpeg.h"

#include <QLibrary>
#include <QThreadPool>

namespace media {

FFmpeg::FFmpeg()
{
    // A damaged stream would otherwise fill the terminal.
    av_log_set_level(AV_LOG_QUIET);
}

const FFmpeg &ffmpeg()
{
    static const FFmpeg functions;
    return functions;
}

void FFmpeg::preload()
{
    QThreadPool::globalInstance()->start([] { ffmpeg(); });
}

FFmpeg::Function FFmpeg::resolve(const Library &library, const char *name)
{
    // Destroying a `QLibrary` does not unload the library, so the returned pointer stays valid.
    QLibrary file(QLatin1StringView(library.name), library.version);
    const Function function = file.resolve(name);
    if (!function)
        qFatal("%s", qUtf8Printable(file.errorString()));
    return function;
}

} // namespace media
