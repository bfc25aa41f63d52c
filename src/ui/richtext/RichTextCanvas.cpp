/*
 * Shows the part of a flow that lies in the item's window. Scrolling, resizing and changes to flow
 * or style merely record what is needed and ask for a polish; updatePolish() then lays out once,
 * however many requests came before it. The column works in its own coordinates, and subtracting
 * m_position turns these into the item's. Painting and hit testing use m_shown, whose block
 * pointers belong to m_document.
 */
#include "ui/richtext/RichTextCanvas.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr qreal pointerReach = 3;
constexpr qreal fingerReach = 10;

} // namespace

RichTextCanvas::RichTextCanvas(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RichTextCanvas::fontChanged, this, &RichTextCanvas::restyle);
    connect(this, &RichTextCanvas::groundChanged, this, &RichTextCanvas::restyle);
    connect(this, &RichTextCanvas::spacingChanged, this, &RichTextCanvas::polish);
    restyle();
}

void RichTextCanvas::setFlow(RichFlow *flow)
{
    if (m_flow == flow)
        return;
    if (m_flow)
        m_flow->disconnect(this);
    m_flow = flow;
    if (flow) {
        connect(flow, &RichFlow::changed, this, &RichTextCanvas::reloadFlow);
        // Destruction of the flow leads to a reload as well, and updatePolish() shows no
        // paragraphs when there is no flow.
        connect(flow, &RichFlow::destroyed, this, &RichTextCanvas::reloadFlow);
    }
    reloadFlow();
    Q_EMIT flowChanged();
}

QString RichTextCanvas::visibleText() const
{
    QStringList lines;
    for (const Shown &shown : m_shown)
        lines.append(shown.paragraph->plainText());
    return lines.join(u'\n');
}

void RichTextCanvas::scrollTo(qreal position)
{
    m_position = position;
    // Within one pixel counts as the end: if the end is at 500, so does 499.2. The position is not
    // clamped here but in placeWindow().
    m_isAtEnd = position >= endPosition() - 1;
    // The end moves when the estimated paragraphs before it are measured.
    m_isEndRequested = m_isAtEnd;
    polish();
}

void RichTextCanvas::scrollToEnd()
{
    m_isEndRequested = true;
    polish();
}

void RichTextCanvas::tap(QPointF point, bool isFinger)
{
    const RichLink *link = linkAt(point, isFinger ? fingerReach : pointerReach);
    if (!link || !link->onTap)
        return;
    // The action may well remove its own paragraph.
    const auto action = link->onTap;
    action();
}

void RichTextCanvas::hover(QPointF point)
{
    m_pointer = point;
    updateHoveredLink();
}

void RichTextCanvas::leave()
{
    m_pointer.reset();
    updateHoveredLink();
}

void RichTextCanvas::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Shown &shown : m_shown) {
        painter->translate(shown.box.topLeft());
        // The block paints from its own corner, so the exposed area is shifted against the
        // painter's translation.
        shown.block->paint(*painter, boundingRect().translated(-shown.box.topLeft()), m_hoveredLink);
        painter->translate(-shown.box.topLeft());
    }
}

void RichTextCanvas::updatePolish()
{
    // The stale flag and an end request stay set, to be met by the first polish with a real size.
    if (width() <= 0 || height() <= 0)
        return;
    if (std::exchange(m_isFlowStale, false)) {
        const std::deque<RichParagraphPtr> none;
        m_column.setParagraphs(m_flow ? m_flow->paragraphs() : none, m_position);
    }

    m_shown.clear();
    for (const RichColumn::Placed &placed : placeWindow()) {
        const QRectF box(0, std::round(placed.top - m_position), width(), placed.height);
        m_shown.push_back({placed.paragraph, &m_document.block(placed.paragraph), box});
    }
    // Must follow the loop above, which asks for each shown block. Blocks that were measured but
    // not shown in the end are marked as well and leave at the next sweep.
    m_document.sweep();
    // Remembered for the next polish, where a view that follows the end sticks to it as paragraphs
    // are added.
    m_isAtEnd = m_position >= endPosition() - 1;

    updateHoveredLink();
    update();
    Q_EMIT laidOut();
}

// Places around the current position, or at the end if that was requested or is being followed.
// The spacing is part of each measured height, so it lies below the paragraph and inside its box.
std::vector<RichColumn::Placed> RichTextCanvas::placeWindow()
{
    const auto measure = [this](const RichParagraphPtr &paragraph) {
        return m_document.block(paragraph).layOut(width()) + spacing();
    };

    if (!std::exchange(m_isEndRequested, false) && !(m_isAtEnd && followsEnd())) {
        m_position = std::clamp(m_position, m_column.top(), endPosition());
        std::vector placed = m_column.place(m_position, height(), measure);
        // Measuring may have drawn either end of the column into the window.
        if (m_position < m_column.top()) {
            m_position = m_column.top();
            placed = m_column.place(m_position, height(), measure);
        }
        // If measured rows turned out shorter than estimated, the position may now lie past the
        // end, and the window is placed anew from the bottom.
        if (m_position <= endPosition())
            return placed;
    }
    std::vector placed = m_column.placeAtEnd(height(), measure);
    // Read after placing, since measuring can move the top, which is the end position when the
    // column is shorter than the window.
    m_position = endPosition();
    return placed;
}

void RichTextCanvas::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void RichTextCanvas::restyle()
{
    // These entries point at blocks that setStyle() destroys, so they have to go first.
    m_shown.clear();
    m_document.setStyle(font(), ground());
    polish();
}

void RichTextCanvas::reloadFlow()
{
    m_isFlowStale = true;
    polish();
}

qreal RichTextCanvas::endPosition() const
{
    // With a top of 0, a bottom of 300 and a height of 400 this is 0 and not -100, so a short
    // column starts at the window's top and the clamp in placeWindow() has ordered bounds.
    return std::max(m_column.top(), m_column.bottom() - height());
}

const RichLink *RichTextCanvas::linkAt(QPointF point, qreal reach) const
{
    for (const Shown &shown : m_shown) {
        // The reach does not extend into a neighbouring paragraph: the one whose box holds the
        // point alone decides.
        if (shown.box.contains(point))
            return shown.block->linkAt(point - shown.box.topLeft(), reach);
    }
    return nullptr;
}

void RichTextCanvas::updateHoveredLink()
{
    const RichLink *link = m_pointer ? linkAt(*m_pointer, pointerReach) : nullptr;
    // A link without a tap is still underlined but does not count as an action.
    setIsOverAction(link && link->onTap);
    if (std::exchange(m_hoveredLink, link) != link)
        update();
}

#include "moc_RichTextCanvas.cpp"
