#pragma once

#include "ui/popup/PopupPage.h"
#include "ui/popup/QXPopup.h"

#include <QHash>

/// A popup that shows one of several pages. Each is built when its tab is first chosen and kept for the popup's life.
/// The view shows them with `PageHost { page: popup.page }`.
class PagedPopup : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// The id of the chosen tab.
    OBSERVABLE(QString, selected, setSelected)
    /// The page of the chosen tab; none before the popup is first displayed.
    OBSERVABLE_SHARED(PopupPage, page, setPage)

public:
    explicit PagedPopup(const QString &firstTab);

    /// The page of that class, or null while its tab has never been chosen.
    template <typename Page>
    Page *builtPage() const
    {
        for (const auto &built : m_pages) {
            if (auto *found = dynamic_cast<Page *>(built.get()))
                return found;
        }
        return nullptr;
    }

protected:
    /// Null for a tab without a page.
    virtual std::shared_ptr<PopupPage> makePage(const QString &tab) = 0;

private:
    void showSelected();

    QHash<QString, std::shared_ptr<PopupPage>> m_pages;
};
