#include "rtmp/transport/TunnelAnswer.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace rtmp;

/// Any body of a tunnel's answer must give the tunnel only a session id that is safe in a path, and the stream bytes
/// after the hint, all of them.
extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    static const QRegularExpression safeInPath(QStringLiteral("^[A-Za-z0-9_+=~.-]{1,128}$"));
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<QString> id = tunnelSessionId(body)) {
        if (!safeInPath.match(*id).hasMatch() || id->startsWith(u'.') || !body.contains(id->toLatin1()))
            std::abort();
    }
    const std::optional<QByteArray> stream = tunnelStreamBytes(body);
    if (stream.has_value() == body.isEmpty() || (stream && *stream != body.sliced(1)))
        std::abort();
    return 0;
}
