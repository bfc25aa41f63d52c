#include "tv/display/PictureFit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double leastScale = 1;
constexpr double mostScale = 1.6;

} // namespace

PictureFit::PictureFit()
{
    for (const auto changed : {&PictureFit::boxSizeChanged, &PictureFit::videoSizeChanged, &PictureFit::scaleChanged})
        connect(this, changed, this, &PictureFit::rectChanged);
}

QRectF PictureFit::rect() const
{
    if (videoSize().isEmpty() || boxSize().isEmpty())
        return {};
    QRectF rect({}, videoSize().scaled(boxSize(), Qt::KeepAspectRatio) * scale());
    rect.moveCenter(QRectF({}, boxSize()).center());
    return rect;
}

void PictureFit::pinch(double factor)
{
    setIsScaled(true);
    // The fingers spread by the same factor across and down, and each direction adds its growth. The growth is
    // logarithmic, so that a step out undoes the step in of the inverse factor, as wheel notches are.
    setScale(std::clamp(scale() + 2 * std::log(factor), leastScale, mostScale));
}

#include "moc_PictureFit.cpp"
