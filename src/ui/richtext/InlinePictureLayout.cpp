/*
 * Reserves room in a line for each inline picture and later paints it there, reading its name and
 * offset from the character format that `RichBlock` wrote. Both steps share the cache behind
 * `picture`.
 */
#include "ui/richtext/InlinePictureLayout.h"

#include "ui/Assets.h"
#include "ui/richtext/RichBlock.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal sideGap = 1;

}

void InlinePictureLayout::resizeInlineObject(QTextInlineObject object, int, const QTextFormat &format)
{
    // Ratio 1 gives the size in logical pixels, so line breaks do not depend on the screen.
    const QSizeF size = picture(format, 1).size();
    const int offset = format.intProperty(RichBlock::PictureOffset);
    const qreal capHeight = QFontMetricsF(document()->defaultFont()).capHeight();
    // Without an offset the picture is centred on the capitals: height 20 and cap height 10 give
    // descent 5 and ascent 15.
    const qreal descent = offset != 0 ? offset : std::round((size.height() - capHeight) / 2);

    object.setWidth(size.width() + 2 * sideGap);
    object.setAscent(size.height() - descent);
    object.setDescent(descent);
}

void InlinePictureLayout::drawInlineObject(QPainter *painter, const QRectF &box, QTextInlineObject, int,
                                           const QTextFormat &format)
{
    const QImage &image = picture(format, painter->device()->devicePixelRatioF());
    const QPoint corner = (box.topLeft() + QPointF(sideGap, 0)).toPoint();
    painter->drawImage(QRectF(corner, image.deviceIndependentSize()), image);
}

const QImage &InlinePictureLayout::picture(const QTextFormat &format, qreal devicePixelRatio)
{
    const QString name = format.stringProperty(RichBlock::PictureName);
    // The reference points into the hash and may dangle after the next insertion, so callers use
    // it at once.
    QImage &image = m_pictures[{name, devicePixelRatio}];
    if (image.isNull())
        image = Assets::image(name, devicePixelRatio);
    return image;
}
