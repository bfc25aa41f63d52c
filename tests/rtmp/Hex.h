#pragma once

#include <QByteArray>

/// Bytes from hexadecimal digits, which spaces may group.
inline QByteArray hex(const QByteArray &digits)
{
    return QByteArray::fromHex(digits);
}
