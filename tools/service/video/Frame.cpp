/*
 * Paints a channel's scene on a black image and lays its logo over it; moving frames and the still
 * poster differ only in phase, logo text, corner and font size. Places and font sizes are in
 * canvas units, so they scale with the image.
 */
#include "service/video/Frame.h"

#include "service/Channel.h"
#include "service/video/Canvas.h"
#include "service/video/Scenes.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

struct Logo {
    QString text;
    QPointF corner;
    int fontPixels;
};

void paintLogo(Canvas &canvas, const Logo &logo)
{
    QFont font(u"Roboto"_s);
    font.setPixelSize(logo.fontPixels);
    font.setWeight(QFont::Black);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    QPainterPath letters;
    letters.addText(0, 0, font, logo.text);

    const double margin = logo.fontPixels * 0.4;
    // Text stands on its baseline, so its bounds begin above zero; subtracting their corner puts
    // the panel's own corner exactly on `logo.corner`.
    letters.translate(logo.corner + QPointF(margin, margin) - letters.boundingRect().topLeft());
    canvas.painter().setBrush(Canvas::faded(0x0a1020, 0.45));
    canvas.painter().drawRoundedRect(letters.boundingRect().adjusted(-margin, -margin, margin, margin), margin, margin);
    canvas.fill(letters, Qt::white);
}

QImage paint(const Channel &channel, QSize size, double phase, const Logo &logo)
{
    // Four bytes a pixel leave no padding between rows, and `Loop` hands them on as bgr0.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    Canvas canvas(image, phase);
    paintScene(channel.scene(), canvas);
    paintLogo(canvas, logo);
    return image;
}

} // namespace

QImage paintFrame(const Channel &channel, QSize size, double phase)
{
    // The client zooms in a little, so the logo keeps clear of the edges.
    const bool isHighDefinition = size.height() >= Canvas::height;
    return paint(channel, size, phase, {channel.logo() + (isHighDefinition ? u" HD"_s : QString()), {150, 110}, 32});
}

QImage paintPoster(const Channel &channel, QSize size)
{
    return paint(channel, size, 0.07, {channel.logo(), {56, 56}, 68});
}

} // namespace service
