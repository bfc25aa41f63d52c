#pragma once

#include "platform/Observable.h"
#include "platform/TextKey.h"

/// A kind of pet in the shop.
class PetBuySlot : public QObject
{
    Q_OBJECT
    OBSERVABLE(QString, type, setType)
    OBSERVABLE(int, price, setPrice)
    OBSERVABLE(QString, title, setTitle)
    /// The name of the clip that shows it.
    OBSERVABLE(QString, source, setSource)

public:
    PetBuySlot(QString type, int price, const TextKey &titleResKey, QString title, QString source)
        : m_type(std::move(type))
        , m_price(price)
        , m_title(std::move(title))
        , m_source(std::move(source))
        , m_titleResKey(titleResKey)
    {
    }

    const TextKey &titleResKey() const { return m_titleResKey; }

private:
    TextKey m_titleResKey;
};
