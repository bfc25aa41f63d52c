/*
 * Creates a page's view once there is both a page and a width, then shows that view and hides the
 * others. A page change and a resize both end in `showPage`, which can be repeated freely because
 * a view already in `m_views` is reused.
 */
#include "ui/popup/PageHost.h"

#include "ui/popup/Views.h"

using namespace Qt::StringLiterals;

PageHost::PageHost(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &PageHost::pageChanged, this, &PageHost::showPage);
}

void PageHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    showPage();
}

void PageHost::showPage()
{
    // A nested layout of Qt 6.4 that is made at width 0 keeps the text heights of that first pass.
    if (page() && width() > 0 && !m_views.contains(page())) {
        const QVariantMap properties{
            {u"page"_s, QVariant::fromValue<QObject *>(page())}, {u"width"_s, width()}, {u"height"_s, height()}};
        if (QQuickItem *view = Views::create(*page(), *this, properties))
            m_views.insert(page(), view);
    }

    for (auto entry = m_views.cbegin(); entry != m_views.cend(); ++entry)
        entry.value()->setVisible(entry.key() == page());
    // A hidden view keeps its old size and catches up here when its page returns.
    if (QQuickItem *view = m_views.value(page()))
        view->setSize(size());
}

#include "moc_PageHost.cpp"
