/*
 * Flattens the texts of a chain of locales into the single hash m_texts, from which lookups are
 * answered. Setting a different chain rebuilds the hash at once, whereas added texts wait in
 * m_addedTexts until update is called. A translator installed in the application leads Qt's
 * id-based lookups to the same hash.
 */
#include "platform/Bundles.h"

#include "platform/LocaleIDs.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Answers `qsTrId`, the only kind of translation without a context.
class IdTranslator final : public QTranslator
{
public:
    explicit IdTranslator(Bundles *bundles)
        : QTranslator(bundles)
        , m_bundles(bundles)
    {
    }

    // A QTranslator without a loaded file counts as empty, and installing an empty one sends no
    // language change event.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *id, const char * /*disambiguation*/, int /*n*/) const override
    {
        // A null string tells Qt that this translator has no answer, so lookups with a context
        // pass on to others.
        return context && *context ? QString() : m_bundles->textOrKey(TextKey(QString::fromUtf8(id)));
    }

private:
    const Bundles *m_bundles;
};

Bundles::Texts builtInTexts(const QString &locale)
{
    // A file that is absent or does not parse counts as having no texts, which lets the other
    // locales of the chain fill in.
    QFile file(u":/locale/%1/base.json"_s.arg(locale));
    return file.open(QIODevice::ReadOnly) ? Bundles::parse(file.readAll()).value_or(Bundles::Texts())
                                          : Bundles::Texts();
}

} // namespace

Bundles::Bundles()
{
    setLocaleChain({LocaleIDs::RU});
    QCoreApplication::installTranslator(new IdTranslator(this));
}

Bundles::~Bundles() = default;

std::optional<Bundles::Texts> Bundles::parse(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;

    const QJsonObject object = document.object();
    Texts texts;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        // One value that is not a string rejects the whole object: {"a":"x","b":1} gives nothing,
        // not just a. An empty object is accepted as an empty set.
        if (!entry->isString())
            return std::nullopt;
        texts.insert(entry.key(), entry->toString());
    }
    return texts;
}

void Bundles::setLocaleChain(const QStringList &locales)
{
    if (m_localeChain == locales)
        return;
    m_localeChain = locales;
    update();
}

bool Bundles::isEN() const
{
    const QString first = m_localeChain.value(0);
    return first != LocaleIDs::RU && first != LocaleIDs::UA;
}

QString Bundles::text(const TextKey &key) const
{
    return m_texts.value(key.name(), u""_s);
}

QString Bundles::textOrKey(const TextKey &key) const
{
    const QString found = text(key);
    return found.isEmpty() ? key.name() : found;
}

void Bundles::addTexts(const QString &locale, const Texts &texts)
{
    // Merges by key: a text added earlier stays unless the new set has the same key.
    m_addedTexts[locale].insert(texts);
}

void Bundles::update()
{
    QStringList locales = m_localeChain;
    // The first occurrence is the one kept, so a repeated locale holds its highest rank: A, B, A
    // becomes A, B and is inserted as B, then A.
    locales.removeDuplicates();

    m_texts.clear();
    // The first of the chain is inserted last, so that its texts stand over the others'.
    std::reverse(locales.begin(), locales.end());
    for (const QString &locale : std::as_const(locales)) {
        m_texts.insert(builtInTexts(locale));
        // Added texts go in after the built-in ones of their own locale, yet a locale nearer the
        // head of the chain still overrides both. An empty text overrides too, and textOrKey then
        // gives the key.
        m_texts.insert(m_addedTexts.value(locale));
    }
    Q_EMIT changed();
}

#include "moc_Bundles.cpp"
