#include "rtmpserver/HttpMessage.h"

using namespace Qt::StringLiterals;

QString HttpRequest::field(const QString &name) const
{
    for (QString encoded : {QString::fromUtf8(body), query.toString(QUrl::FullyEncoded)}) {
        // In a form a plus sign stands for a space, which QUrlQuery does not know.
        const QUrlQuery fields(encoded.replace(u'+', "%20"_L1));
        if (fields.hasQueryItem(name)) {
            const QString value = fields.queryItemValue(name, QUrl::FullyDecoded);
            return value.isNull() ? u""_s : value;
        }
    }
    return {};
}
