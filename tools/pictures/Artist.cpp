/*
 * Composes a picture from the layers of a recipe, onto a transparent image. draw() sets up the
 * coordinates, turns each layer's box into a place on the canvas and passes it to the method for
 * emoji, SVG drawings or captions, each of which fits its content into the box without distorting
 * it. Fonts, emoji and drawings that cannot be used raise a Failure. Rendered emoji are kept
 * between calls, so drawing changes the Artist.
 */
#include "Artist.h"

#include "Failure.h"
#include "Files.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

/// The one size that the emoji font's bitmaps are made for; any other would be scaled twice.
constexpr int glyphSize = 109;
// Asks for the coloured form of the character before it. renderEmoji() removes it so that it
// cannot count as a glyph of its own.
constexpr QChar emojiVariationSelector(0xFE0F);

QFont loadFont(const QString &file)
{
    // A file that fails to load gives the id -1, which has no families, so the one check below
    // covers both steps.
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
    if (families.isEmpty())
        throw Failure(u"cannot load the font %1"_s.arg(file));
    QFont font(families.first());
    font.setPixelSize(glyphSize);
    // Without merging, a character that the font lacks becomes glyph 0 instead of being borrowed
    // from another font; renderEmoji() depends on this.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized memory, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

// Crops the image to the smallest rectangle that holds every pixel with some opacity. If there is
// none, the rectangle stays null and copy() returns the whole image.
QImage trimmed(const QImage &image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) > 0)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return image.copy(inked);
}

QImage renderEmoji(const QString &emoji, const QFont &font)
{
    QTextLayout layout(QString(emoji).remove(emojiVariationSelector), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A sequence that the font cannot join yields several glyphs or runs, and an unknown character
    // yields glyph 0.
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1 || runs.first().glyphIndexes().first() == 0)
        throw Failure(u"'%1' is not one emoji of the font"_s.arg(emoji));

    QImage image = blankImage(layout.boundingRect().size().toSize().boundedTo({2 * glyphSize, 2 * glyphSize}));
    QPainter painter(&image);
    painter.drawGlyphRun({}, runs.first());
    painter.end();
    return trimmed(image);
}

/// Replaces every {key} and {key|default} of a drawing.
QString filledIn(QString svg, const QHash<QString, QString> &parameters)
{
    static const QRegularExpression placeholder(uR"(\{(\w+)(?:\|([^}]+))?\})"_s);
    // The search starts from the beginning after each replacement, so a value may itself contain
    // placeholders. With no `fill` given, {fill|red} becomes "red".
    for (auto match = placeholder.match(svg); match.hasMatch(); match = placeholder.match(svg)) {
        const QString value = parameters.value(match.captured(1), match.captured(2));
        // A key that is present but empty also ends here, since the default is used only when the
        // key is absent.
        if (value.isEmpty())
            throw Failure(u"the drawing needs %1=VALUE"_s.arg(match.captured(1)));
        svg.replace(match.capturedStart(), match.capturedLength(), value);
    }
    return svg;
}

/// The largest rectangle of the given proportions in the middle of the box.
QRectF fitted(QSizeF proportions, const QRectF &box)
{
    // Proportions of 2:1 in a box of 100 by 100 give 100 by 50, with 25 left free above and below.
    QRectF rect({}, proportions.scaled(box.size(), Qt::KeepAspectRatio));
    rect.moveCenter(box.center());
    return rect;
}

QRectF placeOf(const Layer &layer, QSizeF canvas)
{
    // The box is given in percent of the canvas but the inset in canvas units. On a canvas of 200
    // by 100, a box at (10, 10) sized 50 by 50 becomes (20, 10) sized 100 by 50; an inset of 5
    // then leaves (25, 15) sized 90 by 40.
    const QRectF box = QTransform::fromScale(canvas.width() / 100, canvas.height() / 100).mapRect(layer.box);
    return box.adjusted(layer.inset, layer.inset, -layer.inset, -layer.inset);
}

} // namespace

Artist::Artist(const QString &emojiFontFile, const QString &captionFontFile, const QDir &drawings)
    : m_emojiFont(loadFont(emojiFontFile))
    , m_captionFont(loadFont(captionFontFile))
    , m_drawings(drawings)
{
    m_captionFont.setBold(true);
}

QImage Artist::draw(const Recipe &recipe, int density)
{
    const int width = recipe.size.width();
    const int height = recipe.size.height();
    // The canvas spans the whole grid, though only one cell of it is drawn. With a size of 100 by
    // 100, a grid of 3 by 2 and the cell (1, 0), the canvas is 300 by 200 and is shifted 100 to
    // the left.
    const QSizeF canvas(width * recipe.cut.grid.width(), height * recipe.cut.grid.height());

    QImage image = blankImage(recipe.size * density);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(density, density);
    painter.translate(-width * recipe.cut.cell.x(), -height * recipe.cut.cell.y());
    const QTransform toImage = painter.transform();

    for (const Layer &layer : recipe.layers) {
        const QRectF box = placeOf(layer, canvas);
        // Drops the rotation of the previous layer and the scaling that drawCaption() leaves on
        // the painter.
        painter.setTransform(toImage);
        // Moving the centre to the origin and back makes the layer turn about the middle of its
        // box.
        painter.translate(box.center());
        painter.rotate(layer.turn);
        painter.translate(-box.center());
        switch (layer.kind) {
        case Layer::Kind::Emoji:
            drawEmoji(painter, layer, box, density);
            break;
        case Layer::Kind::Drawing:
            drawDrawing(painter, layer, box);
            break;
        case Layer::Kind::Caption:
            drawCaption(painter, layer, box);
            break;
        }
    }
    return image;
}

void Artist::drawEmoji(QPainter &painter, const Layer &layer, const QRectF &box, int density)
{
    // This is a reference into the cache, so the assignment below stores the glyph. If rendering
    // throws, the entry stays null and is tried again next time.
    QImage &glyph = m_emoji[layer.source];
    if (glyph.isNull())
        glyph = renderEmoji(layer.source, m_emojiFont);

    // QImage averages over the whole area when it shrinks; QPainter only samples, which frays small pictures.
    const QRectF place = fitted(glyph.size(), box);
    // Size and corner are rounded to whole device pixels, so an unturned glyph is copied pixel for
    // pixel and not resampled. At density 2, a corner at 10.3 becomes pixel 21, which is 10.5 in
    // canvas units.
    const QSize pixels = (place.size() * density).toSize();
    const QPointF corner = QPointF((place.topLeft() * density).toPoint()) / density;
    painter.drawImage(QRectF(corner, QSizeF(pixels) / density),
                      glyph.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Artist::drawDrawing(QPainter &painter, const Layer &layer, const QRectF &box) const
{
    QHash<QString, QString> parameters = layer.parameters;
    // Inserted after the recipe's parameters, so the real size of the box replaces any `width` or
    // `height` given there.
    parameters.insert(u"width"_s, QString::number(box.width()));
    parameters.insert(u"height"_s, QString::number(box.height()));

    QSvgRenderer renderer(filledIn(Files::read(m_drawings.filePath(layer.source)), parameters).toUtf8());
    if (!renderer.isValid())
        throw Failure(u"%1 is not valid SVG"_s.arg(layer.source));
    renderer.render(&painter, fitted(renderer.viewBoxF().size(), box));
}

void Artist::drawCaption(QPainter &painter, const Layer &layer, const QRectF &box) const
{
    QPainterPath outline;
    outline.addText(QPointF(), m_captionFont, layer.source);
    // These are the bounds of the letters' outlines and not of the font's line, so the visible ink
    // fills the box.
    const QRectF bounds = outline.boundingRect();
    const QRectF place = fitted(bounds.size(), box);
    // The painter applies these in reverse: the ink's corner moves to the origin, is scaled, and
    // then moves to its place. Both factors are equal because fitted() keeps the proportions.
    painter.translate(place.topLeft());
    painter.scale(place.width() / bounds.width(), place.height() / bounds.height());
    painter.translate(-bounds.topLeft());
    painter.fillPath(outline, QColor(layer.parameters.value(u"fill"_s, u"white"_s)));
}
