/*
 * Builds the selected tab's page on demand and passes the popup's display state on to it.
 */
#include "ui/popup/PagedPopup.h"

PagedPopup::PagedPopup(const QString &firstTab)
    : m_selected(firstTab)
{
    connect(this, &PagedPopup::selectedChanged, this, &PagedPopup::showSelected);
    connect(this, &QXPopup::onDisplayChanged, this, &PagedPopup::showSelected);
}

void PagedPopup::showSelected()
{
    if (onDisplay() && !m_pages.contains(selected()))
        m_pages.insert(selected(), makePage(selected()));

    const std::shared_ptr<PopupPage> chosen = m_pages.value(selected());
    // The old page's `removedFromDisplay` runs before the new page's `addedToDisplay`; `setPage`
    // comes last, when the page is ready for a view.
    if (page() && page() != chosen)
        page()->setOnDisplay(false);
    if (chosen)
        chosen->setOnDisplay(onDisplay());
    setPage(chosen);
}

#include "moc_PagedPopup.cpp"
