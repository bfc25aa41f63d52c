/*
 * Reduces repeated display reports to real changes, so that the hooks alternate; `created` runs
 * before the first `addedToDisplay`.
 */
#include "ui/popup/PopupPage.h"

#include <utility>

void PopupPage::setOnDisplay(bool onDisplay)
{
    if (onDisplay && !std::exchange(m_created, true))
        created();
    if (std::exchange(m_onDisplay, onDisplay) == onDisplay)
        return;
    if (onDisplay)
        addedToDisplay();
    else
        removedFromDisplay();
}

#include "moc_PopupPage.cpp"
