/*
 * Paints one moment of a scene picked by name, layer upon layer from back to front, so the order
 * of calls decides what hides what. Irregular places and sizes come from `scatter` and are the
 * same in each frame; movement goes through `sway` and `cycle` with whole numbers of turns, which
 * lets the loop close. The scenes draw with the canvas's own painter: they expect to find no pen,
 * and undo the pens and transforms they set.
 */
#include "service/video/Scenes.h"

#include "service/video/Canvas.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr double width = Canvas::width;
constexpr double height = Canvas::height;
constexpr auto scatter = Canvas::scatter;
constexpr auto faded = Canvas::faded;

void mountains(Canvas &canvas)
{
    canvas.wash({0x35589c, 0x9a8fc0, 0xf7b99a, 0xffe6b3}, 0, 560);
    canvas.glow({800, 350}, 400 + 15 * canvas.sway(), faded(0xfff1c9, 0.9));
    canvas.disc({800, 350}, 62, QColor(0xfffbe8));
    canvas.cloud({1040 + 30 * canvas.sway(), 170}, 100, faded(0xffe9e0, 0.55));
    canvas.cloud({250 - 22 * canvas.sway(), 270}, 75, faded(0xffe9e0, 0.45));
    // The swing grows from 5 to 36 towards the front, as if the viewer moved sideways.
    canvas.ridge({402, 115, 0x9c8ec0, 0xf0c3ad, true, 5 * canvas.sway()});
    canvas.ridge({490, 95, 0x626eac, 0xb9a3b8, true, 12 * canvas.sway()});
    canvas.ridge({575, 70, 0x32507f, 0x667aa0, true, 22 * canvas.sway()});
    canvas.ridge({670, 30, 0x16324c, 0x0e2238, false, 36 * canvas.sway()});

    for (int tree = 0; tree < 34; ++tree) {
        // A positive shift moves a ridge left, so the trees subtract the same 36 and stay rooted
        // on the front one.
        const double x = tree * 40 + 30 * scatter(tree, 1) - 40 - 36 * canvas.sway();
        // Trees grow towards both sides: 45 to 105 in the middle and 85 more at the left end,
        // which keeps the view open.
        const double tall = 45 + 60 * scatter(tree, 2) + std::abs(tree - 17) * 5;
        canvas.painter().setBrush(QColor(0x0c1e32));
        for (const double tier : {0.0, 0.25, 0.48}) {
            const double foot = height - tall * tier;
            const double half = tall * 0.24 * (1 - tier);
            canvas.painter().drawPolygon(QPolygonF({{x - half, foot}, {x + half, foot}, {x, foot - tall * 0.55}}));
        }
    }

    QPainter &painter = canvas.painter();
    painter.save();
    painter.translate(540 + 45 * canvas.sway(), 240 + 16 * canvas.sway(1, 0.25));
    painter.fillRect(QRectF(-10, 70, 20, 22), faded(0x4a2c24, 0.35));
    painter.fillRect(QRectF(-11, 88, 22, 16), QColor(0x5a3526));
    QPainterPath balloon({-12, 76});
    balloon.cubicTo(-130, -40, -40, -72, 0, -72);
    balloon.cubicTo(40, -72, 130, -40, 12, 76);
    // One outline, squeezed to 0.66 and 0.28 of its breadth and laid on top, makes the stripes.
    for (const auto &[breadth, colour] : {std::pair{1.0, 0xe2503f}, {0.66, 0xfff0d6}, {0.28, 0xe2503f}})
        canvas.fill(QTransform::fromScale(breadth, 1).map(balloon), QColor(colour));
    painter.restore();
}

void city(Canvas &canvas)
{
    constexpr double shore = 560;
    QPainter &painter = canvas.painter();
    canvas.wash({0x070d2b, 0x1d2a63, 0x6b4590, 0xe9857a}, 0, shore);
    canvas.stars(70, 300);
    canvas.glow({980, 160}, 170, faded(0xcfdcff, 0.55));
    canvas.disc({980, 160}, 42, QColor(0xf4f3e4));
    canvas.wash({0x39306b, 0x0a1030}, shore, height);

    for (int tower = 0; tower < 22; ++tower) {
        const double tall = 110 + 150 * scatter(tower, 5);
        painter.fillRect(QRectF(tower * 60 - 10, shore - tall, 54, tall), QColor(0x3b3572));
    }
    for (int tower = 0; tower < 14; ++tower) {
        // Between 4 and 17 floors; the last term raises the middle of the skyline, from 0 at the
        // left end to 7 at tower 7.
        const int floors = 4 + static_cast<int>(7 * scatter(tower, 6)) + (7 - std::abs(tower - 7));
        const double left = tower * 94 - 14;
        painter.fillRect(QRectF(left, shore - floors * 21 - 12, 82, floors * 21 + 12), QColor(0x121739));
        for (int window = 0; window < floors * 4; ++window) {
            const int storey = window / 4;
            // No tower has more than 68 windows, so steps of 97 give each window its own index.
            const double light = scatter(tower * 97 + window, 7) + 0.12 * canvas.sway(1, scatter(window, tower));
            // At a light of 0.5 or less only 0.07 remains; from about 0.66 on, `faded` caps the
            // opacity at 1. The small swing makes windows near the threshold flicker.
            painter.fillRect(QRectF(left + 10 + window % 4 * 17, shore - 22 - storey * 21, 11, 12),
                             faded(0xffd27d, 0.07 + std::max(0.0, light - 0.5) * 6));
        }
    }

    for (int ripple = 0; ripple < 110; ++ripple) {
        const double depth = scatter(ripple, 8);
        painter.fillRect(QRectF(scatter(ripple, 9) * width + 14 * canvas.sway(2, depth * 9), shore + 14 + depth * 140,
                                20 + 50 * scatter(ripple, 10), 3),
                         faded(0xffc978, 0.55 * (1 - depth)));
    }
    painter.fillRect(QRectF(0, shore - 4, width, 12), QColor(0x0a0d24));
    for (int car = 0; car < 12; ++car) {
        // The way runs from 30 before one edge to 30 beyond the other, so a glow of radius 16 is
        // out of sight when it jumps back.
        const double way = canvas.cycle(1, scatter(car, 11)) * (width + 60) - 30;
        canvas.glow({car % 2 ? way : width - way, shore}, 16, car % 2 ? 0xfff6d8 : 0xff5a4d);
    }
}

void reef(Canvas &canvas)
{
    canvas.wash({0x39cde0, 0x0c86bd, 0x073f7c});
    // Tilts go from 16 down to -14 degrees; positive ones lean left, so the rays fan out. They
    // start above the picture, which hides their narrow ends.
    for (int ray = 0; ray < 6; ++ray)
        canvas.beam({260.0 + ray * 150, -60}, 16 - ray * 6 + 3 * canvas.sway(1, ray * 0.2), 85, faded(Qt::white, 0.22));
    canvas.ridge({560, 60, 0x0a5a94, 0x08467f});

    for (int weed = 0; weed < 22; ++weed) {
        const double x = weed * 60 + 40 * scatter(weed, 1);
        const double tall = 70 + 90 * scatter(weed, 2) + std::abs(weed - 11) * 14;
        const double lean = 26 * canvas.sway(2, scatter(weed, 3));
        // Both ends of the blade are fixed at 690, and only the upper part follows the lean.
        QPainterPath blade({x - 13, 690});
        blade.cubicTo(x - 40 - lean, 690 - tall * 0.4, x + lean, 690 - tall * 0.7, x + lean, 690 - tall);
        blade.cubicTo(x + 30 + lean, 690 - tall * 0.7, x - lean, 690 - tall * 0.4, x + 13, 690);
        canvas.fill(blade, QColor(weed % 2 ? 0x14a38b : 0x0d7d79));
    }
    // Painted after the weeds to bury their feet: its line lies between 640 and 680, above their
    // 690.
    canvas.ridge({660, 20, 0xe3cf9b, 0x9c9a85});
    canvas.emoji(u"🪸"_s, {300, 600}, 160);
    canvas.emoji(u"🪸"_s, {1010, 615}, -125);
    canvas.emoji(u"🦀"_s, {700 + 50 * canvas.sway(), 640}, 70, 6 * canvas.sway(8));

    for (int fish = 0; fish < 9; ++fish) {
        // From 1360 to -80 with a size of at most 100, so fish enter and leave unseen; ninths of a
        // loop keep them evenly spaced.
        const double x = (1 - canvas.cycle(1, fish / 9.0)) * (width + 160) - 80;
        canvas.emoji(fish % 3 ? u"🐠"_s : u"🐟"_s, {x, 200 + 320 * scatter(fish, 4) + 10 * canvas.sway(3, fish * 0.3)},
                     60 + 40 * scatter(fish, 5), 5 * canvas.sway(6, fish * 0.2));
    }
    canvas.emoji(u"🐢"_s, {680 + 40 * canvas.sway(), 330 + 24 * canvas.sway(2)}, 190, 10 + 6 * canvas.sway(2, 0.25));
    for (int bubble = 0; bubble < 28; ++bubble) {
        canvas.disc({scatter(bubble, 6) * width + 8 * canvas.sway(3, bubble * 0.1),
                     (1 - canvas.cycle(1, scatter(bubble, 7))) * (height + 40) - 20},
                    3 + 7 * scatter(bubble, 8), faded(Qt::white, 0.25));
    }
}

void space(Canvas &canvas)
{
    canvas.wash({0x060620, 0x120d3a});
    canvas.glow({260, 520}, 560, faded(0x7a35c9, 0.6));
    canvas.glow({1100, 130}, 480, faded(0x1f7fd1, 0.5));
    canvas.stars(190, height);

    QPainter &painter = canvas.painter();
    const auto rings = [&](int fromDegrees) {
        for (const auto &[radius, colour] : {std::pair{250, 0xa98a68}, {285, 0xead2a4}, {322, 0xbfa27c}}) {
            painter.setPen(QPen(QColor(colour), radius == 285 ? 13 : 6, Qt::SolidLine, Qt::FlatCap));
            // Angles count in sixteenths of a degree, anticlockwise from the right. An arc of 181
            // degrees rather than 180 lets the two halves overlap without a seam.
            painter.drawArc(QRectF(-radius, -radius * 0.26, 2 * radius, radius * 0.52), fromDegrees * 16, 181 * 16);
        }
        painter.setPen(Qt::NoPen);
    };
    painter.save();
    painter.translate(760, 370);
    painter.rotate(-16 + 2 * canvas.sway());
    // The upper half goes behind the planet; the lower half is painted after it and lies in front.
    rings(0);
    QLinearGradient bands(0, -170, 0, -55);
    bands.setStops({{0, 0xf3cf94}, {0.5, 0xe9b377}, {1, 0xd08d5c}});
    // The bands cover 115 of the planet's 340, and reflection repeats them to and fro over the
    // rest.
    bands.setSpread(QGradient::ReflectSpread);
    canvas.disc({}, 170, bands);
    QRadialGradient night({-70, -60}, 290);
    night.setStops({{0.35, faded(0x120d3a, 0)}, {1, faded(0x120d3a, 0.92)}});
    // One unit wider than the planet, so no bright rim shows on the dark side.
    canvas.disc({}, 171, night);
    rings(180);
    painter.restore();

    canvas.emoji(u"🌖"_s, {1090 + 14 * canvas.sway(), 560 + 8 * canvas.sway(1, 0.25)}, 70);
    canvas.emoji(u"🚀"_s, {290 + 36 * canvas.sway(), 400 - 36 * canvas.sway()}, 135, 4 * canvas.sway(2));
}

void concert(Canvas &canvas)
{
    canvas.wash({0x14062e, 0x45105e, 0x8d1c6c});
    canvas.glow({640, 480}, 560 + 25 * canvas.sway(8), faded(0xff4fa3, 0.55));
    for (int lamp = 0; lamp < 6; ++lamp) {
        // Lamps on the left point right and the other way round, so the beams cross.
        canvas.beam({140.0 + lamp * 200, -20}, (lamp - 2.5) * 7 + 16 * canvas.sway(2, lamp * 0.17), 120,
                    faded(lamp % 2 ? 0x52e0ff : 0xffb8f0, 0.42));
    }

    // The gradient spans the stage, not each bar, so only tall bars reach up into the yellow.
    QLinearGradient lights(0, 200, 0, 600);
    lights.setStops({{0, 0xfff07a}, {0.5, 0xff6fae}, {1, 0x59d8ff}});
    canvas.painter().setBrush(lights);
    for (int bar = 0; bar < 25; ++bar) {
        const double arch = 1 - std::abs(bar - 12) / 15.0;
        // Heights stay positive: 120 to 380 in the middle, 64 to 116 at the ends.
        const double tall = 50 + arch * (200 + 70 * canvas.sway(8, scatter(bar, 1)) + 60 * canvas.sway(3, bar * 0.13));
        canvas.painter().drawRoundedRect(QRectF(176 + bar * 37.5, 600 - tall, 27, tall), 13, 13);
    }

    const QColor shadow(0x10041f);
    for (int fan = 0; fan < 20; ++fan) {
        const QPointF head(fan * 66 + 20 * scatter(fan, 2),
                           600 + 35 * scatter(fan, 3) + 7 * canvas.sway(16, fan * 0.3));
        canvas.disc(head, 26, shadow);
        // The body uses the brush that `disc` has just set.
        canvas.painter().drawRoundedRect(QRectF(head + QPointF(-48, 24), QSizeF(96, 160)), 36, 36);
        if (fan % 3 == 0) {
            canvas.painter().setPen(QPen(shadow, 17, Qt::SolidLine, Qt::RoundCap));
            canvas.painter().drawLine(head + QPointF(34, 44),
                                      head + QPointF(48 + 16 * canvas.sway(4, fan * 0.05), -62));
            canvas.painter().setPen(Qt::NoPen);
        }
    }
}

void meadow(Canvas &canvas)
{
    canvas.wash({0x45b2f5, 0xd5f3ff}, 0, 620);
    int radius = 420;
    for (const int colour : {0xff6b6b, 0xffa94d, 0xffe066, 0x69db7c, 0x4dabf7, 0x9775fa}) {
        canvas.painter().setPen(QPen(QColor(colour), 25));
        // Each arc lies 24 further in and is 25 wide, so no gap shows between the colours. The
        // ends at 600 vanish behind the hills painted later.
        canvas.painter().drawArc(QRectF(660 - radius, 600 - radius, 2 * radius, 2 * radius), 0, 180 * 16);
        radius -= 24;
    }
    canvas.painter().setPen(Qt::NoPen);
    canvas.glow({1060, 160}, 190, faded(0xfff6b0, 0.9));
    canvas.emoji(u"🌞"_s, {1060, 160}, 160, 10 * canvas.sway());
    canvas.cloud({290 + 26 * canvas.sway(), 380}, 130, Qt::white);
    canvas.cloud({1020 - 26 * canvas.sway(), 400}, 110, Qt::white);
    canvas.ridge({540, 42, 0x9be06f, 0x62bf55});
    canvas.emoji(u"🏡"_s, {860, 505}, 135);
    canvas.ridge({611, 36, 0x5fc454, 0x2f9a48});

    for (int flower = 0; flower < 11; ++flower) {
        canvas.emoji(flower % 2 ? u"🌷"_s : u"🌻"_s, {50.0 + flower * 118, 632 + 36 * scatter(flower, 1)}, 76,
                     8 * canvas.sway(2, flower * 0.1));
    }
    // Two swings up and down for one to and fro trace a figure of eight.
    canvas.emoji(u"🐝"_s, {620 + 130 * canvas.sway(), 400 + 45 * canvas.sway(2)}, 110, 10 * canvas.sway(4));
    canvas.emoji(u"🦋"_s, {400 - 60 * canvas.sway(1, 0.2), 510 + 25 * canvas.sway(3)}, 70, 16 * canvas.sway(6));
}

void stadium(Canvas &canvas)
{
    constexpr double touchline = 390;
    QPainter &painter = canvas.painter();
    canvas.wash({0x07142e, 0x1b3a6b}, 0, touchline);
    for (int seat = 0; seat < 640; ++seat) {
        const int tier = seat / 80;
        const int colours[] = {0xf2c94c, 0x4d9bf0, 0xdfe7f5, 0xe8604f};
        // The offset falls along the row, so the wave runs to the right; the negative half is cut
        // off, so seats rise but never sink.
        const double wave = 5 * std::max(0.0, canvas.sway(2, -(seat % 80) / 60.0));
        // `scatter` stays below 1, which keeps the colour's index between 0 and 3.
        canvas.disc({seat % 80 * 16.2 + tier % 2 * 8, 226 + tier * 17 - wave}, 5,
                    faded(colours[static_cast<int>(scatter(seat, 1) * 4)], 0.25 + tier * 0.06));
    }
    painter.fillRect(QRectF(0, touchline - 32, width, 32), QColor(0x0d2148));

    canvas.wash({0x2c8f45, 0x46b558}, touchline, height);
    painter.setBrush(faded(0x063d1e, 0.16));
    for (int stripe = -6; stripe < 6; stripe += 2) {
        painter.drawPolygon(QPolygonF({{640.0 + stripe * 120, touchline},
                                       {760.0 + stripe * 120, touchline},
                                       {880.0 + stripe * 240, height},
                                       {640.0 + stripe * 240, height}}));
    }
    painter.setPen(QPen(faded(Qt::white, 0.8), 4));
    // Without this the centre ellipse would be filled with the stripes' colour.
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QLineF(0, touchline + 14, width, touchline + 14));
    painter.drawLine(QLineF(640, touchline + 14, 640, height));
    painter.drawEllipse(QPointF(640, 560), 270, 78);
    painter.setPen(Qt::NoPen);

    for (const double mast : {540.0, 800.0, 1060.0}) {
        canvas.beam({mast, 120}, (mast - 640) / 22, 230, faded(0xeaf4ff, 0.2));
        canvas.glow({mast, 120}, 130, faded(0xeaf4ff, 0.8));
        for (int lamp = -2; lamp <= 2; ++lamp)
            canvas.disc({mast + lamp * 17, 120}, 7, Qt::white);
    }

    const double x = 640 + 330 * canvas.sway();
    // The absolute value turns three swings into six bounces, with the ball on the ground at 0.
    const double bounce = std::abs(canvas.sway(3));
    // The higher the ball, the paler and narrower its shadow: 0.32 and 60 on the ground, 0.12 and
    // 42 at the top.
    painter.setBrush(faded(Qt::black, 0.32 - 0.2 * bounce));
    painter.drawEllipse(QPointF(x, 606), 60 - 18 * bounce, 13);
    canvas.emoji(u"⚽"_s, {x, 548 - 170 * bounce}, 145, 260 * canvas.sway());
}

void desert(Canvas &canvas)
{
    canvas.wash({0x2c1146, 0x9c2f58, 0xf2703f, 0xffc765}, 0, 520);
    canvas.stars(30, 170);
    canvas.glow({640, 400}, 480 + 15 * canvas.sway(), faded(0xffd98a, 0.8));
    canvas.disc({640, 400}, 165, QColor(0xffe9ae));
    canvas.painter().setBrush(QColor(0xa8453f));
    canvas.painter().drawPolygon(QPolygonF({{860, 520}, {1030, 330}, {1220, 520}}));
    canvas.painter().drawPolygon(QPolygonF({{110, 520}, {230, 390}, {350, 520}}));
    canvas.ridge({500, 26, 0xd8693e, 0x9c3a3a, false, 8 * canvas.sway()});
    for (int camel = 0; camel < 3; ++camel) {
        // Bob and tilt share an offset of 0.3 per camel, so the animals step one after another
        // instead of together.
        canvas.emoji(u"🐪"_s, {480.0 + camel * 160 + 22 * canvas.sway(), 508 + 3 * canvas.sway(8, camel * 0.3)},
                     150 - camel * 14, 2 * canvas.sway(8, camel * 0.3));
    }
    canvas.ridge({562, 10, 0x8a3138, 0x561d38, false, 18 * canvas.sway()});
    canvas.ridge({660, 44, 0x4b1836, 0x2a0f2c, false, 34 * canvas.sway()});
}

} // namespace

void paintScene(const QString &name, Canvas &canvas)
{
    // The table is local, so frames painted on several threads share nothing here.
    const QHash<QString, void (*)(Canvas &)> scenes{
        {u"mountains"_s, mountains}, {u"city"_s, city},     {u"reef"_s, reef},       {u"space"_s, space},
        {u"concert"_s, concert},     {u"meadow"_s, meadow}, {u"stadium"_s, stadium}, {u"desert"_s, desert},
    };
    // An unknown name gets the mountains instead of an empty picture; names are compared exactly,
    // case included.
    scenes.value(name, mountains)(canvas);
}

} // namespace service
