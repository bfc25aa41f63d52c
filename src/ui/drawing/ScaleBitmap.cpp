/*
 * Cuts picture and target into three columns and three rows and draws the nine cells one by one.
 * `bands` works out one axis at a time, and `draw` combines the two.
 */
#include "ui/drawing/ScaleBitmap.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace {

/// One column or row: where it lies in the picture and where it is drawn.
struct Band {
    qreal sourceStart;
    qreal sourceLength;
    qreal start;
    qreal length;
};

// For a picture 30 long, a grid from 10 with length 10 and a target of 100, the bands are 11, 8
// and 11, and the middle one is stretched to 78.
std::array<Band, 3> bands(int pictureLength, int gridStart, int gridLength, qreal length)
{
    const qreal first = gridStart + 1;
    const qreal middle = gridLength - 2;
    const qreal last = pictureLength - first - middle;
    return {{{0, first, 0, first},
             {first, middle, first, length - first - last},
             {first + middle, last, length - last, last}}};
}

} // namespace

void ScaleBitmap::draw(const QImage &picture, QPainter &surface, QSizeF size, QRect grid, QPointF offset, bool smooth)
{
    const QSizeF pictureSize = picture.deviceIndependentSize();
    const qreal ratio = picture.devicePixelRatio();
    const auto rows = bands(int(pictureSize.height()), grid.y(), grid.height(), size.height());

    surface.save();
    surface.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    surface.translate(-offset);
    for (const Band &column : bands(int(pictureSize.width()), grid.x(), grid.width(), size.width())) {
        for (const Band &row : rows) {
            const QRectF target(column.start, row.start, column.length, row.length);
            // The bands are device-independent, but `drawImage` takes the source in the picture's
            // own pixels.
            const QRectF source(QPointF(column.sourceStart, row.sourceStart) * ratio,
                                QSizeF(column.sourceLength, row.sourceLength) * ratio);
            // A target shorter than its two outer bands gives the middle a negative length, and
            // that cell is left out.
            if (!target.isEmpty() && !source.isEmpty())
                surface.drawImage(target, picture, source);
        }
    }
    surface.restore();
}
