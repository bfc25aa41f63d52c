#pragma once

#include <QColor>

#include <optional>

/// Keeps text of a fixed colour readable on any ground by choosing what to put behind it.
namespace ReadableColors {

/// The contrast ratio of two opaque colours as WCAG defines it, from 1 to 21.
double contrast(const QColor &first, const QColor &second);

/// A soft light or dark backing for text that the ground would swallow; none when the ground will do.
std::optional<QColor> backingFor(const QColor &text, const QColor &ground);

} // namespace ReadableColors
