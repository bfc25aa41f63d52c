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
    const QSizeF size = QSizeF(Assets::size(format.stringProperty(RichBlock::PictureName))).expandedTo({0, 0});
    const int offset = format.intProperty(RichBlock::PictureOffset);
    const qreal capHeight = QFontMetricsF(document()->defaultFont()).capHeight();
    const qreal descent = offset != 0 ? offset : std::round((size.height() - capHeight) / 2);

    object.setWidth(size.width() + 2 * sideGap);
    object.setAscent(size.height() - descent);
    object.setDescent(descent);
}

void InlinePictureLayout::drawInlineObject(QPainter *painter, const QRectF &box, QTextInlineObject, int,
                                           const QTextFormat &format)
{
    const QString name = format.stringProperty(RichBlock::PictureName);
    const QPoint corner = (box.topLeft() + QPointF(sideGap, 0)).toPoint();
    painter->drawImage(QRectF(corner, Assets::size(name)), Assets::image(name, painter->device()->devicePixelRatioF()));
}
