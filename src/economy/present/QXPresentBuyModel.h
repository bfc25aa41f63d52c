#pragma once

#include "core/user/QXUserPtr.h"
#include "economy/present/QXPresentSlot.h"

class QXPopup;

/// One offer of the present shop: a kind of present for a recipient.
class QXPresentBuyModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Listed by the present shop")
    Q_PROPERTY(QXPresentSlot *slot READ slot CONSTANT)

public:
    QXPresentBuyModel(QXPresentSlot &slot, QXUserPtr user, QXPopup &shop);

    QXPresentSlot *slot() const { return &m_slot; }

    /// Buys the present, to be announced in the chat room shown. Every call buys one.
    Q_INVOKABLE void send() const;

private:
    QXPresentSlot &m_slot;
    QXUserPtr m_user;
    QXPopup &m_shop;
};
