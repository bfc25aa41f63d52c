/*
 * Holds the tooltip's text, place and visibility, and signals a change only when a value really
 * differs. A new size, a new screen, or a pointer that moves while the tooltip is shown leads to
 * `move`, which fits the box to the screen. While hidden, it just remembers the pointer, so that
 * `show` can start from there.
 */
#include "ui/tooltip/ToolTip.h"

#include "ui/tooltip/IToolTiped.h"

#include <utility>

namespace {
constexpr int cursorHeight = 20;
}

void ToolTip::setText(const QString &text)
{
    if (std::exchange(m_text, text) != text)
        Q_EMIT textChanged();
}

void ToolTip::setScreen(const QRectF &screen)
{
    m_screen = screen;
    move(m_position);
}

void ToolTip::setSize(QSizeF size)
{
    m_size = size;
    move(m_position);
}

void ToolTip::setTarget(const IToolTiped &target)
{
    setText(target.toolTip());
}

void ToolTip::show(int dx, int dy)
{
    if (std::exchange(m_shown, true))
        return;
    m_offset = {dx, dy};
    // `m_shown` is already set, so this places the box before `shownChanged` is emitted.
    pointerMoved(m_pointer);
    Q_EMIT shownChanged();
}

void ToolTip::hide()
{
    if (std::exchange(m_shown, false))
        Q_EMIT shownChanged();
}

void ToolTip::move(QPointF position)
{
    if (!m_screen.isEmpty()) {
        // The furthest top left corner at which the box still fits: 100 wide on a screen from 0 to
        // 800, its x is at most 700.
        const QPointF limit(m_screen.right() - m_size.width(), m_screen.bottom() - m_size.height());
        if (position.x() < m_screen.left())
            position.setX(m_screen.left());
        else if (position.x() > limit.x())
            position.setX(limit.x());
        if (position.y() < m_screen.top())
            position.setY(m_screen.top());
        else if (position.y() > limit.y())
            position.setY(limit.y() - cursorHeight);
    }
    if (std::exchange(m_position, position) != position)
        Q_EMIT positionChanged();
}

void ToolTip::pointerMoved(QPointF pointer)
{
    m_pointer = pointer;
    if (m_shown)
        move(pointer + m_offset + QPoint(0, cursorHeight));
}

#include "moc_ToolTip.cpp"
