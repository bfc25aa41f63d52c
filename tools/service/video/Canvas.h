#pragma once

#include <QPainter>
#include <QPainterPath>

namespace service {

/// The strokes that scenes are painted with, on a surface of 1280 by 720 at one moment of a loop. Whatever moves by
/// `sway` or `cycle` ends the loop where it began.
class Canvas
{
public:
    static constexpr double width = 1280;
    static constexpr double height = 720;

    /// The phase runs from 0 to 1 in the course of the loop.
    Canvas(QImage &image, double phase);

    QPainter &painter() { return m_painter; }

    /// Swings between -1 and 1 so many times in a loop.
    double sway(int times = 1, double offset = 0) const;
    /// Rises from 0 to 1 so many times in a loop.
    double cycle(int times = 1, double offset = 0) const;
    /// A number from 0 to 1 that looks random and depends on its arguments alone.
    static double scatter(int index, int aspect);
    static QColor faded(QColor colour, double opacity);

    /// Fills the band with colours that blend from top to bottom.
    void wash(const QList<QColor> &colours, double top = 0, double bottom = height);
    void fill(const QPainterPath &shape, const QBrush &brush) { m_painter.fillPath(shape, brush); }
    void disc(QPointF centre, double radius, const QBrush &brush);
    void glow(QPointF centre, double radius, const QColor &colour);
    /// A cone of light that falls from the source, turned by so many degrees.
    void beam(QPointF source, double degrees, double spread, const QColor &colour);
    void stars(int count, double bottom);
    void cloud(QPointF centre, double size, const QColor &colour);

    /// A line of hills and all below it.
    struct Ridge {
        double level;
        double relief;
        QColor top;
        QColor bottom;
        bool isJagged = false;
        double shift = 0;
    };
    void ridge(const Ridge &ridge);

    /// A negative size mirrors it.
    void emoji(const QString &character, QPointF centre, double size, double degrees = 0);

private:
    QPainter m_painter;
    double m_phase;
};

} // namespace service
