#pragma once

#include <QString>

/// The key of a text in the bundle "base". Keys are written `"some_key"_key`, which is how the tests find them and
/// see that both languages have the text.
class TextKey
{
public:
    TextKey() = default;
    explicit TextKey(QString name)
        : m_name(std::move(name))
    {
    }

    const QString &name() const { return m_name; }
    bool operator==(const TextKey &) const = default;

private:
    QString m_name;
};

inline TextKey operator""_key(const char *name, std::size_t length)
{
    return TextKey(QString::fromUtf8(name, static_cast<qsizetype>(length)));
}
