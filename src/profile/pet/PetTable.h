#pragma once

#include "profile/pet/PetBuySlot.h"

#include <QMap>

/// The pet shop. Its titles follow the language.
class PetTable : public QObject
{
public:
    PetTable();

    /// By the pet's type.
    const QMap<QString, PetBuySlot *> &hash() const { return m_hash; }

private:
    void add(const QString &type, int price, const TextKey &titleKey, const QString &clip);

    QMap<QString, PetBuySlot *> m_hash;
};
