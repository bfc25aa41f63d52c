#include "tv/display/PictureFit.h"

#include <algorithm>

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
    // The fingers spread by the same factor across and down, and each direction adds its growth.
    setScale(std::clamp(scale() + 2 * (factor - 1), leastScale, mostScale));
}

#include "moc_PictureFit.cpp"
