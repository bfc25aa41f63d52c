#include "rtmp/transport/TunnelAnswer.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace rtmp {

std::optional<QString> tunnelSessionId(QByteArrayView answer)
{
    static const QRegularExpression validId(uR"(^[A-Za-z0-9_+=~-][A-Za-z0-9_+=~.-]{0,127}$)"_s);
    const QString id = QString::fromLatin1(answer).trimmed();
    return validId.match(id).hasMatch() ? std::optional(id) : std::nullopt;
}

std::optional<QByteArray> tunnelStreamBytes(const QByteArray &answer)
{
    // The hint suggests a polling delay, in a unit on which servers do not agree.
    return answer.isEmpty() ? std::nullopt : std::optional(answer.sliced(1));
}

} // namespace rtmp
