#pragma once

#include "platform/Observable.h"
#include "ui/richtext/RichColumn.h"
#include "ui/richtext/RichDocument.h"
#include "ui/richtext/RichFlow.h"

#include <QPointer>
#include <QQuickPaintedItem>

/// The painted window of a RichTextView onto its flow. However often the flow changes, it lays out once per frame,
/// and only what is in sight.
class RichTextCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RichFlow *flow READ flow WRITE setFlow NOTIFY flowChanged)
    /// The window's top and the two ends of the text, on one axis whose origin means nothing.
    Q_PROPERTY(qreal position READ position NOTIFY laidOut)
    Q_PROPERTY(qreal textTop READ textTop NOTIFY laidOut)
    Q_PROPERTY(qreal textBottom READ textBottom NOTIFY laidOut)
    Q_PROPERTY(QString visibleText READ visibleText NOTIFY laidOut)

    OBSERVABLE(QFont, font, setFont)
    /// The colour behind the canvas, against which each colour of the text must be readable.
    OBSERVABLE(QColor, ground, setGround, Qt::black)
    /// Whether a window that shows the end stays there when the text grows or the size changes.
    OBSERVABLE(bool, followsEnd, setFollowsEnd)
    /// Further room below each paragraph.
    OBSERVABLE(int, spacing, setSpacing)
    OBSERVABLE(bool, isOverAction, setIsOverAction)

public:
    explicit RichTextCanvas(QQuickItem *parent = nullptr);

    RichFlow *flow() const { return m_flow; }
    void setFlow(RichFlow *flow);

    qreal position() const { return m_position; }
    qreal textTop() const { return m_column.top(); }
    qreal textBottom() const { return m_column.bottom(); }
    QString visibleText() const;

    Q_INVOKABLE void scrollTo(qreal position);
    Q_INVOKABLE void scrollToEnd();

    /// Runs the action of the link at the point. A finger also reaches a link close by.
    Q_INVOKABLE void tap(QPointF point, bool isFinger);
    Q_INVOKABLE void hover(QPointF point);
    Q_INVOKABLE void leave();

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void flowChanged();
    void laidOut();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    /// A paragraph in the window; its top is relative to the canvas.
    struct Shown {
        RichParagraphPtr paragraph;
        const RichBlock *block = nullptr;
        QRectF box;
    };

    void restyle();
    void reloadFlow();
    std::vector<RichColumn::Placed> placeWindow();
    qreal endPosition() const;
    const RichLink *linkAt(QPointF point, qreal reach) const;
    void updateHoveredLink();

    QPointer<RichFlow> m_flow;
    RichDocument m_document;
    RichColumn m_column;
    std::vector<Shown> m_shown;
    qreal m_position = 0;
    bool m_isFlowStale = false;
    bool m_isAtEnd = true;
    bool m_isEndRequested = false;
    std::optional<QPointF> m_pointer;
    const RichLink *m_hoveredLink = nullptr;
};
