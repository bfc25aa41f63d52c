/*
 * Turns a QImage of any size into a drawing surface with fixed coordinates and gives scenes a few
 * strokes on it. The constructor fits the painter to the image; after that the strokes work in
 * canvas units and share one painter, whose brush `disc` leaves changed. Movement comes from the
 * phase through `cycle` and `sway`, while `scatter` gives fixed variety, so a scene's frames do
 * not depend on each other and can be painted in any order.
 */
#include "service/video/Canvas.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

/// The one size at which the font holds its pictures.
QImage emojiImage(const QString &character)
{
    QImage image(144, 144, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont font(u"Noto Color Emoji"_s);
    font.setPixelSize(109);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, character);
    return image;
}

} // namespace

Canvas::Canvas(QImage &image, double phase)
    : m_painter(&image)
    , m_phase(phase)
{
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // An image of 640 by 360 gets a scale of 0.5, so scenes need not know the real size.
    m_painter.scale(image.width() / width, image.height() / height);
    // Shapes would get an outline otherwise, so whoever sets a pen has to put this back.
    m_painter.setPen(Qt::NoPen);
}

double Canvas::sway(int times, double offset) const
{
    return std::sin(fullTurn * cycle(times, offset));
}

double Canvas::cycle(int times, double offset) const
{
    // A whole number of times makes phases 0 and 1 agree. With 2 times and an offset of 0.25,
    // phase 0.5 gives 1.25 turns, hence 0.25; `floor` also brings negative turns into range.
    const double turns = m_phase * times + offset;
    return turns - std::floor(turns);
}

double Canvas::scatter(int index, int aspect)
{
    // Only the fraction of the enlarged sine is kept, so neighbouring indices land far apart.
    const double hashed = std::sin(index * 127.1 + aspect * 311.7) * 43758.5453;
    return hashed - std::floor(hashed);
}

QColor Canvas::faded(QColor colour, double opacity)
{
    colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

void Canvas::wash(const QList<QColor> &colours, double top, double bottom)
{
    QLinearGradient gradient(0, top, 0, bottom);
    for (int index = 0; index < colours.size(); ++index)
        gradient.setColorAt(index / static_cast<double>(colours.size() - 1), colours[index]);
    m_painter.fillRect(QRectF(0, top, width, bottom - top), gradient);
}

void Canvas::disc(QPointF centre, double radius, const QBrush &brush)
{
    m_painter.setBrush(brush);
    m_painter.drawEllipse(centre, radius, radius);
}

void Canvas::glow(QPointF centre, double radius, const QColor &colour)
{
    QRadialGradient gradient(centre, radius);
    // `faded` sets the alpha instead of scaling it, so the colour's own alpha is multiplied in:
    // 0.6 falls to 0.21 at 0.4 of the radius.
    gradient.setStops({{0, colour}, {0.4, faded(colour, colour.alphaF() * 0.35)}, {1, faded(colour, 0)}});
    disc(centre, radius, gradient);
}

void Canvas::beam(QPointF source, double degrees, double spread, const QColor &colour)
{
    constexpr double reach = 760;
    QLinearGradient gradient(0, 0, 0, reach);
    gradient.setStops({{0, colour}, {1, faded(colour, 0)}});
    m_painter.save();
    m_painter.translate(source);
    m_painter.rotate(degrees);
    m_painter.setBrush(gradient);
    m_painter.drawPolygon(QPolygonF({{-8, 0}, {8, 0}, {spread, reach}, {-spread, reach}}));
    m_painter.restore();
}

void Canvas::stars(int count, double bottom)
{
    for (int star = 0; star < count; ++star) {
        disc({scatter(star, 1) * width, scatter(star, 2) * bottom}, 0.9 + 1.6 * scatter(star, 3),
             faded(Qt::white, 0.55 + 0.4 * sway(2, scatter(star, 4))));
    }
}

void Canvas::cloud(QPointF centre, double size, const QColor &colour)
{
    QPainterPath shape;
    // The three parts overlap, and the default rule would leave holes there.
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(QRectF(-1, 0, 2, 0.44), 0.22, 0.22);
    shape.addEllipse({-0.35, 0.03}, 0.34, 0.34);
    shape.addEllipse({0.2, -0.06}, 0.46, 0.46);
    fill(QTransform(size, 0, 0, size, centre.x(), centre.y()).map(shape), colour);
}

void Canvas::ridge(const Ridge &ridge)
{
    // The arcsine of a sine is a triangle wave, which gives straight slopes and sharp peaks.
    const auto bend = [&](double angle) { return ridge.isJagged ? std::asin(std::sin(angle)) / 1.4 : std::sin(angle); };
    QPainterPath shape({0, height});
    for (int x = 0; x <= width; x += 4) {
        // The level also offsets the angle, so ridges at different levels differ in outline. A
        // growing shift moves the hills left.
        const double angle = fullTurn * (x + ridge.shift) / width + ridge.level;
        const double rise = ridge.isJagged
                                ? 0.65 * bend(2.3 * angle) + 0.28 * bend(5.1 * angle) + 0.1 * bend(13 * angle)
                                : 0.75 * bend(1.1 * angle) + 0.25 * bend(2.4 * angle);
        shape.lineTo(x, ridge.level - ridge.relief * rise);
    }
    shape.lineTo(width, height);

    QLinearGradient gradient(0, ridge.level - ridge.relief, 0, std::min(height, ridge.level + 170));
    gradient.setStops({{0, ridge.top}, {1, ridge.bottom}});
    fill(shape, gradient);
}

void Canvas::emoji(const QString &character, QPointF centre, double size, double degrees)
{
    m_painter.save();
    m_painter.translate(centre);
    m_painter.rotate(degrees);
    // Only the width takes the sign, so a mirrored picture stays upright.
    m_painter.scale(size, std::abs(size));
    m_painter.drawImage(QRectF(-0.5, -0.5, 1, 1), emojiImage(character));
    m_painter.restore();
}

} // namespace service
