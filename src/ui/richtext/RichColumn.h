#pragma once

#include "ui/richtext/RichParagraph.h"

#include <deque>

/// Stacks the paragraphs of a flow without laying out more of them than a window shows: the others have estimated
/// heights. When a height is corrected or a paragraph comes or goes, the column's ends move and what is in the
/// window stays where it is, so the top need not be at 0.
class RichColumn
{
public:
    /// Lays a paragraph out and returns its height.
    using Measure = std::function<qreal(const RichParagraphPtr &)>;

    struct Placed {
        RichParagraphPtr paragraph;
        qreal top = 0;
        qreal height = 0;
    };

    qreal top() const { return m_top; }
    qreal bottom() const { return m_top + m_height; }

    /// Takes over the paragraphs. The first one at or below the position that was here before keeps its place.
    void setParagraphs(const std::deque<RichParagraphPtr> &paragraphs, qreal position);

    /// Measures and returns the paragraphs in the window of this height that starts at the position.
    std::vector<Placed> place(qreal position, qreal height, const Measure &measure);

    /// The same for the window that ends at the bottom.
    std::vector<Placed> placeAtEnd(qreal height, const Measure &measure);

private:
    struct Row {
        RichParagraphPtr paragraph;
        qreal height = 0;
        bool isMeasured = false;
    };

    std::vector<Placed> placeAround(size_t anchor, qreal anchorTop, qreal from, qreal to, const Measure &measure);

    std::vector<Row> m_rows;
    qreal m_top = 0;
    qreal m_height = 0;
};
