/*
 * Looks for an e-mail address in typed text and derives the login key. containsEmail tries each at
 * sign that follows a name character, and startsWithHost decides whether a host comes after it.
 */
#include "core/reg/Credentials.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {

constexpr qsizetype minEndingLength = 2;

bool isWordCharacter(QChar character)
{
    return character == u'_' || (character.unicode() < 0x80 && character.isLetterOrNumber());
}

bool isLabelCharacter(QChar character)
{
    return character == u'-' || isWordCharacter(character);
}

/// Reads no further than the next at sign, so no character of a text is read for two of them.
bool startsWithHost(QStringView text)
{
    // Each round strips one label and its dot. For "a.b.cd" the rest "b.cd" fails, as its second
    // character is a dot; the next round leaves "cd", which passes. For "a.b" the rest is too
    // short and has no further dot, so the result is false.
    for (;;) {
        const qsizetype labelLength = std::ranges::find_if_not(text, isLabelCharacter) - text.begin();
        if (labelLength == 0 || !text.sliced(labelLength).startsWith(u'.'))
            return false;
        text = text.sliced(labelLength + 1);
        if (text.size() >= minEndingLength && std::ranges::all_of(text.first(minEndingLength), isWordCharacter))
            return true;
    }
}

} // namespace

bool Credentials::containsEmail(QStringView text)
{
    for (qsizetype at = 1; at < text.size(); ++at) {
        const QChar endOfName = text[at - 1];
        if (text[at] == u'@' && (endOfName == u'.' || isLabelCharacter(endOfName))
            && startsWithHost(text.sliced(at + 1)))
            return true;
    }
    return false;
}

QString Credentials::loginKey(const QString &email, const QString &password)
{
    const QByteArray digest = QCryptographicHash::hash(QString(email + password).toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}
