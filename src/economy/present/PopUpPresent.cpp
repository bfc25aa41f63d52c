/*
 * Builds the shop's two pages for the same user and gives access to the page of offers once it
 * exists.
 */
#include "economy/present/PopUpPresent.h"

#include "economy/present/BuyPresentsLayout.h"
#include "economy/present/PageUserPresents.h"
#include "platform/Shared.h"

using namespace Qt::StringLiterals;

PopUpPresent::PopUpPresent()
    : PagedPopup(u"presents"_s)
{
}

BuyPresentsLayout *PopUpPresent::presentsLayout() const
{
    return builtPage<BuyPresentsLayout>();
}

std::shared_ptr<PopupPage> PopUpPresent::makePage(const QString &tab)
{
    // The page also gets the popup itself, which its offers close on certain replies.
    if (tab == u"presents")
        return makeShared<BuyPresentsLayout>(user(), *this);
    if (tab == u"userPresents")
        return makeShared<PageUserPresents>(user());
    return nullptr;
}

#include "moc_PopUpPresent.cpp"
