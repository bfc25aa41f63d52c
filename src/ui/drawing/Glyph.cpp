/*
 * Draws line icons from vector strokes instead of pictures. `strokesOf` builds the path of a shape
 * on a grid of 24 by 24 units with the helpers of `Strokes`, and `paint` fits that grid into the
 * item and strokes the path with one round pen. The path is rebuilt at each paint, so a change of
 * shape or colour needs no more than an update.
 */
#include "ui/drawing/Glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal gridSize = 24;
constexpr qreal strokeWidth = 2;
constexpr qreal defaultSize = 20;

/// Collects the strokes of a glyph on the square grid.
struct Strokes {
    QPainterPath path;

    // Each helper returns the object itself, so the strokes of a shape can be chained.
    Strokes &line(const QList<QPointF> &points)
    {
        path.addPolygon(points);
        return *this;
    }

    // The round caps of the pen add 1 unit at either end, so this stroke of 0.2 shows as a dot 2
    // wide and 2.2 high.
    Strokes &dot(qreal x, qreal y) { return line({{x, y - 0.1}, {x, y + 0.1}}); }

    Strokes &box(const QRectF &rect, qreal radius)
    {
        path.addRoundedRect(rect, radius, radius);
        return *this;
    }

    // Angles follow Qt: 0 is at three o'clock, and a positive sweep runs counterclockwise.
    Strokes &arc(QPointF centre, qreal radius, qreal fromDegrees = 0, qreal sweepDegrees = 360)
    {
        const QRectF bounds(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        // Moves to the start of the arc first, since `arcTo` alone would draw a line from the end
        // of the previous stroke.
        path.arcMoveTo(bounds, fromDegrees);
        path.arcTo(bounds, fromDegrees, sweepDegrees);
        return *this;
    }
};

// The switch has no default, so a compiler can warn about a shape that was given no case.
Strokes strokesOf(Glyph::Shape shape)
{
    Strokes s;
    switch (shape) {
    case Glyph::None:
        break;
    case Glyph::Back:
        return s.line({{11, 5}, {4, 12}, {11, 19}}).line({{4, 12}, {20, 12}});
    case Glyph::Chat:
        return s.line({{4, 4}, {20, 4}, {20, 16}, {9, 16}, {4, 21}, {4, 4}}).line({{8, 10}, {16, 10}});
    case Glyph::Check:
        return s.line({{5, 12.5}, {10, 17.5}, {19, 7}});
    case Glyph::ChevronDown:
        return s.line({{6, 9}, {12, 15}, {18, 9}});
    case Glyph::ChevronLeft:
        return s.line({{15, 6}, {9, 12}, {15, 18}});
    case Glyph::ChevronRight:
        return s.line({{9, 6}, {15, 12}, {9, 18}});
    case Glyph::ChevronUp:
        return s.line({{6, 15}, {12, 9}, {18, 15}});
    case Glyph::Clock:
        return s.arc({12, 12}, 9).line({{12, 7}, {12, 12}, {15.5, 14}});
    case Glyph::Close:
        return s.line({{6, 6}, {18, 18}}).line({{18, 6}, {6, 18}});
    case Glyph::Info:
        return s.arc({12, 12}, 9.5).dot(12, 7.8).line({{12, 11.5}, {12, 16.5}});
    case Glyph::List:
        for (const qreal y : {6, 12, 18})
            s.dot(4, y).line({{9, y}, {20, y}});
        break;
    case Glyph::Lock:
        // The bow runs over the top from (16, 7) to (8, 7), and the two lines carry its ends down
        // to the body at y = 11.
        return s.box({5, 11, 14, 10}, 2).arc({12, 7}, 4, 0, 180).line({{8, 7}, {8, 11}}).line({{16, 7}, {16, 11}});
    case Glyph::Menu:
        for (const qreal y : {6, 12, 18})
            s.line({{4, y}, {20, y}});
        break;
    case Glyph::Minus:
        return s.line({{5, 12}, {19, 12}});
    case Glyph::Plus:
        return s.line({{5, 12}, {19, 12}}).line({{12, 5}, {12, 19}});
    case Glyph::Power:
        // The arc runs from 130 to 410 degrees, that is 50, which leaves a gap of 80 degrees at
        // the top for the upright line.
        return s.arc({12, 13}, 8, 130, 280).line({{12, 3}, {12, 12}});
    case Glyph::Quality: // "HD"
        // The bow of the D starts below at (16, 18) and sweeps up the right side to (16, 6), where
        // its other strokes end.
        return s.line({{2.5, 6}, {2.5, 18}})
            .line({{2.5, 12}, {9.5, 12}})
            .line({{9.5, 6}, {9.5, 18}})
            .line({{16, 6}, {14, 6}, {14, 18}, {16, 18}})
            .arc({16, 12}, 6, -90, 180);
    case Glyph::Send:
        return s.line({{7, 12}, {4, 4}, {21, 12}, {4, 20}, {7, 12}, {13, 12}});
    case Glyph::Spinner:
        return s.arc({12, 12}, 9.5, 90, 270);
    case Glyph::Television:
        return s.box({3, 7, 18, 13}, 2.5).line({{8, 3}, {12, 7}, {16, 3}});
    case Glyph::Tiles:
        return s.box({4, 4, 6, 6}, 1).box({14, 4, 6, 6}, 1).box({4, 14, 6, 6}, 1).box({14, 14, 6, 6}, 1);
    case Glyph::Tray:
        return s.line({{3, 13}, {6, 5}, {18, 5}, {21, 13}, {21, 19}, {3, 19}, {3, 13}})
            .line({{3, 13}, {8, 13}, {10, 15.5}, {14, 15.5}, {16, 13}, {21, 13}});
    case Glyph::Wallet:
        return s.box({3, 7, 18, 13}, 2.5).line({{4.5, 7}, {16, 3.5}, {17, 7}}).dot(16.5, 13.5);
    case Glyph::Warning:
        return s.line({{12, 3.5}, {21.5, 20}, {2.5, 20}, {12, 3.5}}).line({{12, 10}, {12, 13.5}}).dot(12, 16.8);
    }
    return s;
}

} // namespace

Glyph::Glyph(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setImplicitSize(defaultSize, defaultSize);
    setAntialiasing(true);
    connect(this, &Glyph::shapeChanged, this, [this] { update(); });
    connect(this, &Glyph::colorChanged, this, [this] { update(); });
}

void Glyph::paint(QPainter *painter)
{
    // The shorter side decides, so the icon keeps its proportions: an item of 48 by 30 gives 30 /
    // 24 = 1.25, and a stroke 2.5 wide.
    const qreal scale = std::min(width(), height()) / gridSize;
    // The painter applies these to a point in reverse order: the grid's centre moves to the
    // origin, is scaled there and lands in the middle of the item.
    painter->translate(width() / 2, height() / 2);
    painter->scale(scale, scale);
    painter->translate(-gridSize / 2, -gridSize / 2);
    painter->strokePath(strokesOf(shape()).path,
                        QPen(color(), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

#include "moc_Glyph.cpp"
