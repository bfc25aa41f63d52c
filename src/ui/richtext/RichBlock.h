#pragma once

#include "ui/richtext/RichParagraph.h"

#include <QColor>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextLayout>

#include <optional>

class QPainter;
class QTextCursor;

/// One paragraph written into a text document and broken into lines. It knows where its links and backings lie,
/// and paints itself. Coordinates start at the paragraph's top left corner.
///
/// A paragraph whose own words the ground would swallow lies on one card as a whole. Whatever would be lost on the
/// card, or on the ground where there is none, has a small backing of its own, as nicks and links do.
class RichBlock
{
public:
    /// The properties of a picture's character format.
    enum PictureProperty { PictureName = QTextFormat::UserProperty, PictureOffset };

    /// How far a backing reaches past its text on either side.
    static constexpr qreal backingPadding = 4;

    /// Writes the paragraph into the cursor's block, which must be empty.
    RichBlock(RichParagraphPtr paragraph, QTextCursor &cursor, const QColor &ground);

    const QTextBlock &textBlock() const { return m_block; }

    /// Breaks the lines unless that has been done for this width, and returns the height.
    qreal layOut(qreal width);

    /// The link nearest to the point within the reach, or null.
    const RichLink *linkAt(QPointF point, qreal reach) const;

    void paint(QPainter &painter, const QRectF &exposed, const RichLink *underlined) const;

private:
    struct Range {
        int begin = 0;
        int end = 0;
    };
    struct Backing {
        Range range;
        QColor color;
    };
    struct LinkPlace {
        Range range;
        const RichLink *link = nullptr;
    };

    void write(const RichSpan &span, QTextCursor &cursor, const QColor &ground);
    void write(const RichLink &link, QTextCursor &cursor, const QColor &ground);
    void write(const RichPicture &picture, QTextCursor &cursor);
    /// Shortens a line that would end in a label, which then opens the next one.
    void carryOverLabel(QTextLine &line) const;
    Range trimmed(Range range) const;
    std::vector<QTextLine> linesBetween(qreal top, qreal bottom) const;
    /// One box of the font's height for each of these lines that the range lies on.
    std::vector<QRectF> boxes(Range range, const std::vector<QTextLine> &lines) const;

    RichParagraphPtr m_paragraph;
    QTextBlock m_block;
    QString m_text;
    std::optional<QColor> m_cardColor;
    QRectF m_card;
    std::vector<Backing> m_backings;
    std::vector<LinkPlace> m_links;
    /// The positions of the pictures that are labels, in order.
    std::vector<int> m_labels;
    /// The backing of the span written last.
    std::optional<QColor> m_openBacking;
    qreal m_width = 0;
    qreal m_height = 0;
};
