/*
 * Mirrors the popup layer as a set of child views. Each change of the current popup leads to
 * `synchronise`, which creates a view if needed, hides the covered ones, discards those whose
 * popup has left the layer and moves the focus. While a popup is current, a window-wide event
 * filter keeps Tab inside the host.
 */
#include "ui/popup/PopupHost.h"

#include "ui/popup/Views.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Keeps a popup alive until the view that is its parent has gone, bindings and all.
class PopupAnchor : public QObject
{
public:
    PopupAnchor(QXPopup &popup, QObject *view)
        : QObject(view)
        , m_popup(popup.shared_from_this())
    {
    }

private:
    // Children are deleted by the base destructor of their parent, after the view's own part is
    // gone, so this reference is dropped last.
    std::shared_ptr<QXPopup> m_popup;
};

} // namespace

void PopupHost::setPopuper(QXPopuper *popuper)
{
    if (m_popuper == popuper)
        return;
    if (m_popuper)
        m_popuper->disconnect(this);
    m_popuper = popuper;
    if (popuper)
        connect(popuper, &QXPopuper::currentPopupChanged, this, &PopupHost::synchronise);
    synchronise();
    Q_EMIT popuperChanged();
}

void PopupHost::componentComplete()
{
    QQuickItem::componentComplete();
    synchronise();
}

bool PopupHost::eventFilter(QObject *, QEvent *event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key() : 0;
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    QQuickItem *item = window() ? window()->activeFocusItem() : nullptr;
    // With the focus outside the host, Tab keeps its normal effect.
    if (!currentPopup() || !isAncestorOf(item))
        return false;

    const bool forward =
        key == Qt::Key_Tab && !static_cast<QKeyEvent *>(event)->modifiers().testFlag(Qt::ShiftModifier);
    // The focus chain may lead through the whole window before it re-enters the host. The visited
    // set ends the walk if it runs in a circle without finding an item here.
    for (QSet<QQuickItem *> visited; item && !visited.contains(item);) {
        visited.insert(item);
        item = item->nextItemInFocusChain(forward);
        if (isAncestorOf(item)) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // The key is consumed even when no item was found, or the window would move the focus itself.
    return true;
}

void PopupHost::synchronise()
{
    // A nested call returns at once; the loop below reads the current popup again and so picks up
    // what that call was about.
    if (!isComponentComplete() || m_synchronising)
        return;
    const QScopedValueRollback guard(m_synchronising, true);

    // A view that is being created may already act on the layer.
    while (currentPopup() && !m_views.contains(currentPopup())) {
        QXPopup *popup = currentPopup();
        QQuickItem *view = createView(*popup);
        if (!view)
            break;
        m_views.insert(popup, view);
    }

    m_views.removeIf([&](const auto &entry) {
        QQuickItem *view = entry.value();
        view->setFocus(entry.key() == currentPopup());
        view->setVisible(entry.key() == currentPopup());
        // A covered popup is still in the queue, so its view survives with its state.
        if (isOnLayer(entry.key()))
            return false;
        view->deleteLater(); // We may be inside a click on this very view.
        return true;
    });
    if (QQuickItem *view = m_views.value(currentPopup())) {
        view->forceActiveFocus(Qt::PopupFocusReason);
        // Installing the same filter again does not make it run twice.
        if (window())
            window()->installEventFilter(this);
    }
}

bool PopupHost::isOnLayer(const QXPopup *popup) const
{
    if (!m_popuper)
        return false;
    const auto &queue = m_popuper->queue();
    return popup == m_popuper->currentPopup()
           || std::any_of(queue.begin(), queue.end(), [popup](const auto &waiting) { return waiting.get() == popup; });
}

QQuickItem *PopupHost::createView(QXPopup &popup)
{
    // Code run during creation may close the popup, and until the anchor exists nothing else here
    // holds it.
    const auto keptAlive = popup.shared_from_this();
    const QVariant shown = QVariant::fromValue<QObject *>(&popup);
    QQuickItem *view = Views::create(popup, *this, {{u"popup"_s, shown}, {u"hostComponent"_s, shown}});
    if (view)
        new PopupAnchor(popup, view);
    return view;
}

#include "moc_PopupHost.cpp"
