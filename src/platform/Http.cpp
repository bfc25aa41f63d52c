/*
 * Encodes a form in its own order: ("a", "x&y"), ("b", "1") gives `a=x%26y&b=1`.
 */
#include "platform/Http.h"

#include <QByteArrayList>

QByteArray Http::encode(const Form &form)
{
    QByteArrayList fields;
    for (const auto &[name, value] : form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return fields.join('&');
}
