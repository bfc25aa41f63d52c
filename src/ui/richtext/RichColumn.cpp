/*
 * Stacks rows from m_top downwards and pushes errors in their estimated heights out to the ends of
 * the column. A row's top is not stored but summed from m_top and the heights before it, so m_top,
 * m_height and the rows must change together. The placing functions pick a fixed point and leave
 * the measuring to placeAround.
 */
#include "ui/richtext/RichColumn.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr qreal estimatedHeight = 24;

}

void RichColumn::setParagraphs(const std::deque<RichParagraphPtr> &paragraphs, qreal position)
{
    struct Former {
        const Row *row;
        qreal top;
    };
    std::unordered_map<const RichParagraph *, Former> formers;
    qreal y = m_top;
    for (const Row &row : m_rows) {
        formers.emplace(row.paragraph.get(), Former{&row, y});
        y += row.height;
    }

    std::vector<Row> rows;
    rows.reserve(paragraphs.size());
    bool isAnchored = false;
    m_top = position;
    m_height = 0;
    for (const RichParagraphPtr &paragraph : paragraphs) {
        const auto former = formers.find(paragraph.get());
        if (former == formers.end()) {
            rows.push_back({paragraph, estimatedHeight});
        } else {
            rows.push_back(*former->second.row);
            if (!isAnchored) {
                // With rows of 30 and 40 from 0 and a position of 35, dropping the first gives
                // m_top = 30 - 0, so the second stays at 30. Surviving rows wholly above the
                // position set m_top too, until one reaches below it.
                m_top = former->second.top - m_height;
                isAnchored = former->second.top + rows.back().height > position;
            }
        }
        m_height += rows.back().height;
    }
    // The formers point into the old rows, which therefore have to live until here.
    m_rows = std::move(rows);
}

std::vector<RichColumn::Placed> RichColumn::place(qreal position, qreal height, const Measure &measure)
{
    size_t anchor = 0;
    qreal anchorTop = m_top;
    while (anchor + 1 < m_rows.size() && anchorTop + m_rows[anchor].height <= position)
        anchorTop += m_rows[anchor++].height;

    // Scrolling up brings in estimated rows above those in sight, and it is the latter that must not jump.
    qreal y = anchorTop;
    for (size_t index = anchor; position > m_top && index < m_rows.size() && y < position + height; ++index) {
        if (m_rows[index].isMeasured)
            return placeAround(index, y, position, position + height, measure);
        y += m_rows[index].height;
    }
    return placeAround(anchor, anchorTop, position, position + height, measure);
}

std::vector<RichColumn::Placed> RichColumn::placeAtEnd(qreal height, const Measure &measure)
{
    // The anchor lies past the last row, so rows are placed upwards alone, and bottom() holds
    // still because m_top falls by what m_height gains.
    return placeAround(m_rows.size(), bottom(), bottom() - height, bottom(), measure);
}

// Rows above the anchor grow upwards, the others downwards. If the row above an anchor at 100 goes
// from 24 to 40, m_top drops by 16 and the row starts at 60.
std::vector<RichColumn::Placed> RichColumn::placeAround(size_t anchor, qreal anchorTop, qreal from, qreal to,
                                                        const Measure &measure)
{
    const auto correct = [&](Row &row) {
        const qreal growth = measure(row.paragraph) - row.height;
        row.height += growth;
        row.isMeasured = true;
        m_height += growth;
        return growth;
    };

    std::vector<Placed> placed;
    qreal y = anchorTop;
    for (size_t index = anchor; index > 0 && y > from; --index) {
        Row &row = m_rows[index - 1];
        m_top -= correct(row);
        y -= row.height;
        placed.push_back({row.paragraph, y, row.height});
    }
    std::ranges::reverse(placed);

    y = anchorTop;
    for (size_t index = anchor; index < m_rows.size() && y < to; ++index) {
        Row &row = m_rows[index];
        correct(row);
        placed.push_back({row.paragraph, y, row.height});
        y += row.height;
    }
    return placed;
}
