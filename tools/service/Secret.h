#pragma once

#include <QRandomGenerator>
#include <QString>

#include <array>

namespace service {

/// 32 hexadecimal digits that nobody can guess.
inline QString makeSecret()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words.data()), sizeof words).toHex());
}

} // namespace service
