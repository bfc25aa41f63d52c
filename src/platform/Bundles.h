#pragma once

#include "platform/TextKey.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>

/// The texts of the bundle "base" in every locale, read along a chain of locales. QML reads them with `qsTrId`.
class Bundles : public QObject
{
    Q_OBJECT

public:
    using Texts = QHash<QString, QString>;

    /// Starts with the Russian texts.
    Bundles();
    ~Bundles() override;

    /// A bundle file is one JSON object of texts; anything else gives nothing.
    static std::optional<Texts> parse(const QByteArray &json);

    const QStringList &localeChain() const { return m_localeChain; }
    void setLocaleChain(const QStringList &locales);
    /// Whether the first locale is neither Russian nor Ukrainian, in which case built-in words are English.
    bool isEN() const;

    /// The text of the first locale in the chain that has one, or else an empty text.
    QString text(const TextKey &key) const;
    /// The same, but a missing or empty text gives the key itself.
    QString textOrKey(const TextKey &key) const;

    /// Lays texts over those of a locale. They show from the next `update` on.
    void addTexts(const QString &locale, const Texts &texts);
    void update();

Q_SIGNALS:
    void changed();

private:
    QStringList m_localeChain;
    QHash<QString, Texts> m_addedTexts;
    Texts m_texts;
};
