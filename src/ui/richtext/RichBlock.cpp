/*
 * Writes one paragraph into a text block and remembers where its backings, links and labels lie,
 * as positions within the block. `layOut` then breaks the block into lines for a width, and
 * `paint` and `linkAt` derive their boxes from those lines, so they find nothing before it has
 * run. The positions and `m_text` are taken once in the constructor; a later edit of the block
 * would make them wrong.
 */
#include "ui/richtext/RichBlock.h"

#include "ui/richtext/ReadableColors.h"
#include "utils/BidiIsolation.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal lineGap = 3;
constexpr qreal paragraphGap = 2;
constexpr qreal backingRadius = 5;
constexpr qreal cardPadding = 3;
// With 5 + 3 = 8 the card's corners run parallel to those of a backing that lies 3 inside it.
constexpr qreal cardRadius = backingRadius + cardPadding;
constexpr int superscriptPixelSize = 11;
constexpr qreal superscriptRisePercent = 30;
/// Makes room for a backing's padding. It must not break: a line may not end between a word and its backing.
constexpr QChar backingSpacer(0x202F);

/// QTextLayout measures the whole rest of a word again for every line that it cuts from it, which takes
/// quadratic time. Text with a longer word than this is broken anywhere.
constexpr qsizetype longestWrappedWord = 500;

bool hasOverlongWord(const QString &text)
{
    // Counts UTF-16 units since the last plain space, so other blanks and the isolating marks add
    // to the length. A run of 500 still wraps at words, one of 501 does not.
    qsizetype length = 0;
    return std::ranges::any_of(text, [&length](QChar character) {
        length = character == u' ' ? 0 : length + 1;
        return length > longestWrappedWord;
    });
}

/// QTextCursor would start a new block at each of these characters; a paragraph has to stay one block.
QString withoutBlockBreaks(QString text)
{
    for (const char16_t character : {u'\n', u'\r', u'\u2029'})
        text.replace(character, QChar::LineSeparator);
    // U+FFFC is the character that stands for a picture in the block, so one that comes with the
    // text must not pass for a picture.
    for (const char16_t character : {char16_t{0xFDD0}, char16_t{0xFDD1}, u'\uFFFC'})
        text.replace(character, QChar::ReplacementCharacter);
    return text;
}

/// The cross accent, which serves as a link, is a speck too small to see or to hit; it is drawn as a full cross.
RichSpan withLegibleCross(RichSpan span)
{
    // Only a span that consists of the accent alone is changed, and in a copy, so the paragraph
    // keeps its text.
    if (span.text.trimmed() == u"\u02DF")
        span.text.replace(u'\u02DF', u'\u00D7');
    return span;
}

std::optional<QColor> cardFor(const RichParagraph &paragraph, const QColor &ground)
{
    // The first visible plain span that the ground would swallow decides the card for the whole
    // paragraph. Links and pictures have no say; a link may still get a backing of its own.
    for (const RichElement &element : paragraph.elements()) {
        const auto *span = std::get_if<RichSpan>(&element);
        if (!span || QStringView(span->text).trimmed().isEmpty())
            continue;
        if (const std::optional<QColor> backing = ReadableColors::backingFor(span->color, ground))
            return backing;
    }
    return std::nullopt;
}

QTextCharFormat formatOf(const RichSpan &span)
{
    QTextCharFormat format;
    format.setForeground(QColor(span.color));
    if (span.isSuperscript) {
        format.setProperty(QTextFormat::FontPixelSize, superscriptPixelSize);
        format.setBaselineOffset(superscriptRisePercent);
    }
    return format;
}

QTextCharFormat formatOf(const RichPicture &picture)
{
    QTextCharFormat format;
    format.setObjectType(QTextFormat::UserObject);
    // `InlinePictureLayout` reads these two properties back, so the document has to use that
    // layout for the picture to get its size and be drawn.
    format.setProperty(RichBlock::PictureName, picture.name);
    format.setProperty(RichBlock::PictureOffset, picture.offset);
    return format;
}

qreal distance(QPointF point, const QRectF &box)
{
    // Clamping finds the nearest point of the box, so the distance inside is 0. From (13, 14) to a
    // box that ends at (10, 10) it is hypot(3, 4) = 5.
    return std::hypot(point.x() - std::clamp(point.x(), box.left(), box.right()),
                      point.y() - std::clamp(point.y(), box.top(), box.bottom()));
}

} // namespace

// The initialiser of `m_cardColor` reads `m_paragraph`, which must therefore be declared before
// it.
RichBlock::RichBlock(RichParagraphPtr paragraph, QTextCursor &cursor, const QColor &ground)
    : m_paragraph(std::move(paragraph))
    , m_block(cursor.block())
    , m_cardColor(cardFor(*m_paragraph, ground))
{
    // On a card the spans are judged against the card's colour, so text that the card already
    // makes readable gets no second backing.
    const QColor behind = m_cardColor.value_or(ground);
    for (const RichElement &element : m_paragraph->elements()) {
        if (const auto *span = std::get_if<RichSpan>(&element))
            write(*span, cursor, behind);
        else if (const auto *link = std::get_if<RichLink>(&element))
            write(*link, cursor, behind);
        else
            write(std::get<RichPicture>(element), cursor);
    }
    // `trimmed` looks characters up in `m_text`, so the ranges can be narrowed only after this.
    m_text = m_block.text();
    for (Backing &backing : m_backings)
        backing.range = trimmed(backing.range);
    for (LinkPlace &place : m_links)
        place.range = trimmed(place.range);
}

void RichBlock::write(const RichSpan &span, QTextCursor &cursor, const QColor &ground)
{
    if (span.text.isEmpty())
        return;

    const std::optional<QColor> backing = ReadableColors::backingFor(span.color, ground);
    // Neighbouring spans with the same backing share one entry, whose end moves on with each span.
    // A picture between them does not close it. The spacer is written before the start is recorded
    // and after the previous end, so it belongs to neither range.
    if (backing != m_openBacking) {
        // Room for the backing's padding, which would otherwise cover the neighbour's letters.
        if (!cursor.atBlockStart())
            cursor.insertText(backingSpacer, QTextCharFormat());
        if (backing)
            m_backings.push_back({{cursor.positionInBlock(), cursor.positionInBlock()}, *backing});
        m_openBacking = backing;
    }
    // Most spans are outside text, which must not reorder the rest of the line. The font lacks the isolating marks,
    // and the font that has them must not make the line taller.
    QTextCharFormat markFormat;
    markFormat.setProperty(QTextFormat::FontPixelSize, 1);
    cursor.insertText(BidiIsolation::opening, markFormat);
    cursor.insertText(BidiIsolation::balanced(withoutBlockBreaks(span.text)), formatOf(span));
    cursor.insertText(BidiIsolation::closing, markFormat);
    if (backing)
        m_backings.back().range.end = cursor.positionInBlock();
}

void RichBlock::write(const RichLink &link, QTextCursor &cursor, const QColor &ground)
{
    // The first span may put a spacer and a mark after this position; the constructor trims them
    // off the link's range.
    const int begin = cursor.positionInBlock();
    for (const RichSpan &span : link.spans)
        write(withLegibleCross(span), cursor, ground);
    // The pointer leads into the elements of `m_paragraph`, which must live as long as the block.
    // Callers can compare it to recognise a link.
    m_links.push_back({{begin, cursor.positionInBlock()}, &link});
}

void RichBlock::write(const RichPicture &picture, QTextCursor &cursor)
{
    // Elements are written from front to back, so the positions are ascending, as the binary
    // search in `carryOverLabel` requires.
    if (picture.isLabel)
        m_labels.push_back(cursor.positionInBlock());
    cursor.insertText(QChar(QChar::ObjectReplacementCharacter), formatOf(picture));
}

// QTextLayout may break after any inline object, even when a no-break space follows it.
void RichBlock::carryOverLabel(QTextLine &line) const
{
    const Range text = trimmed({line.textStart(), line.textStart() + line.textLength()});
    const int last = text.end - 1;
    // When a label is the last visible thing on a line, the line is broken again at the label's
    // left edge, with 1 to spare, and the label starts the next line beside its text. A label that
    // stands alone on its line stays, or the line would be left with nothing.
    if (last > text.begin && std::ranges::binary_search(m_labels, last))
        line.setLineWidth(line.cursorToX(last) + 1);
}

RichBlock::Range RichBlock::trimmed(Range range) const
{
    // The marks that isolate each span show nothing either.
    const auto isBlank = [this](int position) {
        return m_text[position].isSpace() || m_text[position].category() == QChar::Other_Format;
    };
    // A range of blanks shrinks to an empty one, and an empty or reversed range comes back
    // unchanged without touching `m_text`.
    while (range.begin < range.end && isBlank(range.begin))
        ++range.begin;
    while (range.begin < range.end && isBlank(range.end - 1))
        --range.end;
    return range;
}

qreal RichBlock::layOut(qreal width)
{
    QTextLayout &layout = *m_block.layout();
    // An unchanged width is no proof that the lines still exist, hence the second test.
    if (width == m_width && layout.lineCount() > 0)
        return m_height;

    QTextOption option;
    // A fixed direction keeps a paragraph that begins with right-to-left text from turning the
    // whole line around.
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(hasOverlongWord(m_text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Keeps the shaped glyphs after layout, so painting and the glyph runs in `boxes` need not
    // shape the text again.
    layout.setCacheEnabled(true);

    const qreal inset = m_cardColor ? cardPadding : 0;
    // The side margin leaves room for the padding of a backing at the very edge of a line, and for
    // the card around it.
    const qreal margin = backingPadding + inset;
    qreal y = paragraphGap + inset;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A block narrower than its margins would otherwise ask for a negative width.
        line.setLineWidth(std::max<qreal>(width - 2 * margin, 1));
        // Must come before the height is read and the next line is created, as both depend on
        // where this line ends.
        carryOverLabel(line);
        line.setPosition({margin, y});
        // Rounding up keeps every line at a whole y: a line of height 16.4 that starts at 2 puts
        // the next at 2 + 17 + 3 = 22.
        y += std::ceil(line.height()) + lineGap;
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    m_width = width;
    m_height = y + inset;
    // The card hugs the widest line but stays within the block. One line of height 17 on a card
    // lies from 5 to 22, the block is 28 high and the card reaches from 1 to 26, which leaves 4
    // above and below.
    m_card = QRectF(0, paragraphGap / 2, std::min(std::ceil(widest) + 2 * margin, width), m_height - lineGap);
    return m_height;
}

std::vector<QTextLine> RichBlock::linesBetween(qreal top, qreal bottom) const
{
    std::vector<QTextLine> lines;
    const QTextLayout &layout = *m_block.layout();
    // Lines are stored from top to bottom, so the search can stop at the first that starts below
    // the range. A line that just touches either bound counts.
    for (int number = 0; number < layout.lineCount() && layout.lineAt(number).y() <= bottom; ++number) {
        if (const QTextLine line = layout.lineAt(number); line.y() + line.height() >= top)
            lines.push_back(line);
    }
    return lines;
}

std::vector<QRectF> RichBlock::boxes(Range range, const std::vector<QTextLine> &lines) const
{
    std::vector<QRectF> boxes;
    for (const QTextLine &line : lines) {
        // Trimming per line keeps a backing or an underline from covering the blank at a line
        // break.
        const Range part = trimmed(
            {std::max(range.begin, line.textStart()), std::min(range.end, line.textStart() + line.textLength())});
        if (part.begin >= part.end)
            continue;

        const QFontMetricsF metrics(m_block.document()->defaultFont());
        // Glyph runs, unlike cursor positions, also bound text of mixed directions.
        QRectF extent;
        for (const QGlyphRun &run : line.glyphRuns(part.begin, part.end - part.begin))
            extent |= run.boundingRect();
        // The height comes from the default font and hangs on the baseline, so a superscript or a
        // tall picture does not change the size of the boxes along a line.
        if (!extent.isEmpty())
            boxes.emplace_back(extent.x(), line.y() + line.ascent() - metrics.ascent(), extent.width(),
                               metrics.height());
    }
    return boxes;
}

const RichLink *RichBlock::linkAt(QPointF point, qreal reach) const
{
    const std::vector lines = linesBetween(point.y() - reach, point.y() + reach);
    const RichLink *nearest = nullptr;
    for (const LinkPlace &place : m_links) {
        for (const QRectF &box : boxes(place.range, lines)) {
            // Each hit shrinks the reach, so the nearest link wins: with reach 8, a link 5 away
            // yields to one 3 away, and one 4 away is then ignored. At equal distance the later
            // one is taken.
            if (const qreal away = distance(point, box); away <= reach) {
                nearest = place.link;
                reach = away;
            }
        }
    }
    return nearest;
}

void RichBlock::paint(QPainter &painter, const QRectF &exposed, const RichLink *underlined) const
{
    const std::vector lines = linesBetween(exposed.top(), exposed.bottom());
    painter.setPen(Qt::NoPen);
    if (m_cardColor) {
        painter.setBrush(*m_cardColor);
        // Cuts a tall card to the exposed part plus one radius above and below, so the rounded
        // ends of the cut stay out of sight. If the exposed part starts at 100, the shape starts
        // at 92 and its corners are finished by 100.
        painter.drawRoundedRect(m_card & exposed.adjusted(0, -cardRadius, 0, cardRadius), cardRadius, cardRadius);
    }
    for (const Backing &backing : m_backings) {
        painter.setBrush(backing.color);
        for (const QRectF &box : boxes(backing.range, lines)) {
            // Whole pixels keep the straight edges of the backing sharp.
            const QRect padded = box.adjusted(-backingPadding, -1, backingPadding, 1).toRect();
            painter.drawRoundedRect(padded, backingRadius, backingRadius);
        }
    }

    // The text goes over the card and the backings. The origin is the block's own corner, so the
    // painter must already be moved there and `exposed` be given relative to it.
    m_block.layout()->draw(&painter, {}, {}, exposed);

    for (const LinkPlace &place : m_links) {
        // With null for `underlined` no link matches and nothing is underlined.
        if (place.link != underlined)
            continue;
        for (const QRectF &box : boxes(place.range, lines)) {
            const QRectF underline(box.x(), std::round(box.bottom()) - 2, box.width(), 1);
            // A link without spans has an empty range and so no boxes, which means `front` is not
            // reached for it.
            painter.fillRect(underline, QColor(underlined->spans.front().color));
        }
    }
}
