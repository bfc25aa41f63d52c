/*
 * Measures contrast through relative luminance and picks a backing only where text and ground are
 * too close. The ratio does not depend on the order of the two colours.
 */
#include "ui/richtext/ReadableColors.h"

#include <algorithm>
#include <cmath>

namespace {

// 3:1 is the least that may be shown; colours that only just reach it read much better on a backing.
constexpr double comfortableContrast = 3.5;
constexpr QRgb lightBacking = 0xE4DFD8;
constexpr QRgb darkBacking = 0x262B35;

double linear(double channel)
{
    // Undoes the sRGB transfer curve, since luminance is a weighted sum of linear light.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

double ReadableColors::contrast(const QColor &first, const QColor &second)
{
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    // White on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

std::optional<QColor> ReadableColors::backingFor(const QColor &text, const QColor &ground)
{
    const double onGround = contrast(text, ground);
    if (onGround >= comfortableContrast)
        return std::nullopt;

    // White text on white has contrast 1 and gets the dark backing.
    const QColor backing(contrast(text, lightBacking) >= contrast(text, darkBacking) ? lightBacking : darkBacking);
    // A backing that does not improve on the ground is not worth drawing.
    if (contrast(text, backing) <= onGround)
        return std::nullopt;
    return backing;
}
