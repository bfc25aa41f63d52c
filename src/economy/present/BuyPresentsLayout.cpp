/*
 * Fills the shop's grid once, at construction, with an offer for each kind that is not off.
 */
#include "economy/present/BuyPresentsLayout.h"

#include "core/QX.h"
#include "economy/present/QXPresentTable.h"
#include "platform/Shared.h"

BuyPresentsLayout::BuyPresentsLayout(const QXUserPtr &user, QXPopup &shop)
{
    std::vector<std::shared_ptr<QXPresentBuyModel>> offers;
    for (QXPresentSlot *slot : QX::app().presentTable().hash()) {
        if (!slot->off())
            offers.push_back(makeShared<QXPresentBuyModel>(*slot, user, shop));
    }
    // The sort is stable, so kinds of equal price keep the order of the table's map, which is by
    // id.
    std::ranges::stable_sort(offers, {}, [](const auto &offer) { return offer->slot()->price(); });
    m_tile.assign(std::move(offers));
}

#include "moc_BuyPresentsLayout.cpp"
