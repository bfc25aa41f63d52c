#pragma once

#include "community/effects/EffectSlot.h"
#include "utils/Str.h"

#include <QMap>

class Value;

/// The six kinds of magic effect. Their slots last for the whole run.
class EffectsTable : public QObject
{
public:
    template <typename Text>
    struct Kind {
        QString id;
        QString icon;
        Text baseTitle;
        Text rodTitle;
        Text title;
        Text descr;
        Text phrase;
    };

    EffectsTable();

    const QMap<QString, EffectSlot *> &hash() const { return m_hash; }
    /// None for an unknown id.
    EffectSlot *getSlot(const QString &id) const { return m_hash.value(id); }

    /// Adds a kind whose texts follow the language.
    void addBindedSlot(const Kind<TextKey> &kind);
    /// Adds a kind with fixed texts, or gives a known kind these texts.
    void addSlot(const Kind<QString> &kind);

    /// Takes prices, durations and flags. A kind that the record lacks keeps its own.
    void importFromFMS(const Value &effects);

private:
    EffectSlot &placeSlot(const Kind<TextKey> &kind);
    void refreshSlots();
    static void refreshOneSlot(EffectSlot &slot);

    QMap<QString, EffectSlot *> m_hash;
};
