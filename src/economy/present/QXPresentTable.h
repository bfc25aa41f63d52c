#pragma once

#include "economy/present/QXPresentSlot.h"
#include "utils/Str.h"

#include <QMap>

class Value;

/// The kinds of presents that users give each other, with the server's prices. Their slots last for the whole run.
class QXPresentTable : public QObject
{
public:
    QXPresentTable();

    const QMap<QString, QXPresentSlot *> &hash() const { return m_hash; }
    /// None for an unknown id.
    QXPresentSlot *getSlot(const QString &id) const { return m_hash.value(id); }

    /// A kind that the record gives no price gets the default one. Without a record nothing changes.
    void importFromFMS(const Value &prices);

    /// Takes the place of a slot of the same id.
    void addSlot(const QString &id, const TextKey &titleResKey, const QString &title, const QString &icon,
                 const QString &miniIcon, bool off = false);

private:
    /// The key of the title is also the kind's id.
    void addBuiltIn(const TextKey &key, const QString &icon, bool off = false);
    void refreshSlots();
    static void refreshOneSlot(QXPresentSlot &slot);

    QMap<QString, QXPresentSlot *> m_hash;
};
