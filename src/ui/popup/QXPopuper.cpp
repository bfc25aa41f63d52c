#include "ui/popup/QXPopuper.h"

#include <utility>

// A popup's hooks may themselves show and hide popups, so every operation settles the stack before it runs a hook
// and looks at it afresh afterwards.

QXPopuper::~QXPopuper()
{
    // A pending reply may keep the popup alive. Its hooks are not run: the application is being taken apart.
    if (m_current)
        m_current->m_layer = nullptr;
}

void QXPopuper::show(const std::shared_ptr<QXPopup> &popup)
{
    // A hidden layer starts afresh: what was put aside while nothing showed is dropped. A popup that is being taken
    // off leaves the layer empty only for the moment of its hook.
    if (!m_current && m_leaving == 0)
        m_queue.clear();
    while (m_current) {
        m_queue.push_back(m_current);
        takeOffDisplay();
    }
    display(popup);
    Q_EMIT currentPopupChanged();
}

void QXPopuper::addQueue(std::shared_ptr<QXPopup> popup)
{
    m_queue.push_back(std::move(popup));
}

void QXPopuper::hide()
{
    if (!m_current)
        return;
    takeOffDisplay();
    if (!m_current && !m_queue.empty()) {
        const auto next = std::move(m_queue.back());
        m_queue.pop_back();
        display(next);
    }
    Q_EMIT currentPopupChanged();
}

void QXPopuper::hideAll()
{
    if (!m_current)
        return;
    m_queue.clear();
    hide();
}

void QXPopuper::onClickShield()
{
    if (const auto popup = m_current; popup && !popup->hard())
        popup->hide();
}

void QXPopuper::display(const std::shared_ptr<QXPopup> &popup)
{
    m_current = popup;
    popup->enter(*this);
}

void QXPopuper::takeOffDisplay()
{
    ++m_leaving;
    std::exchange(m_current, nullptr)->leave();
    --m_leaving;
}

#include "moc_QXPopuper.cpp"
