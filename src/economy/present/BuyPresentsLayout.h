#pragma once

#include "economy/present/QXPresentBuyModel.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/PopupPage.h"

/// The shop's grid of the kinds on sale, in the order of their prices when it was built.
class BuyPresentsLayout : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")
    Q_PROPERTY(SharedListModel *tile READ tile CONSTANT)

public:
    BuyPresentsLayout(const QXUserPtr &user, QXPopup &shop);

    SharedList<QXPresentBuyModel> *tile() { return &m_tile; }

private:
    SharedList<QXPresentBuyModel> m_tile{this};
};
