#pragma once

#include "rtmp/ProtocolError.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace rtmp {

/// Reads big-endian fields from a buffer that it does not own. Reading past the end throws ProtocolError.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    bool atEnd() const { return m_rest.isEmpty(); }
    QByteArrayView rest() const { return m_rest; }

    QByteArrayView take(qsizetype count)
    {
        if (count > m_rest.size())
            throw ProtocolError("A message ends too early");
        const QByteArrayView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    template <typename Number>
    Number read()
    {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }

    quint32 read24()
    {
        const quint32 high = read<quint8>();
        return high << 16 | read<quint16>();
    }

private:
    QByteArrayView m_rest;
};

template <typename Number>
void appendBigEndian(QByteArray &bytes, Number number)
{
    char field[sizeof(Number)];
    qToBigEndian(number, field);
    bytes.append(field, sizeof(Number));
}

inline void appendBigEndian24(QByteArray &bytes, quint32 number)
{
    appendBigEndian(bytes, static_cast<quint8>(number >> 16));
    appendBigEndian(bytes, static_cast<quint16>(number));
}

/// The fields one after another, each as wide as its type.
template <typename... Numbers>
QByteArray bigEndian(Numbers... numbers)
{
    QByteArray bytes;
    (appendBigEndian(bytes, numbers), ...);
    return bytes;
}

} // namespace rtmp
