#pragma once

#include <QRect>

class QImage;
class QPainter;

/// Nine-slice stretching: a picture's corners keep their size, its edges stretch one way and its centre both ways.
class ScaleBitmap
{
public:
    /// Fills `size`, shifted by minus `offset`, with the picture. The edge pixels of `grid` belong to the outer cells,
    /// so it must be at least 3 by 3. Lengths are device-independent, also for a picture made for a dense screen.
    static void draw(const QImage &picture, QPainter &surface, QSizeF size, QRect grid, QPointF offset = {},
                     bool smooth = false);
};
