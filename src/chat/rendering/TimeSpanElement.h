#pragma once

#include "ui/richtext/RichParagraph.h"

#include <optional>

/// A span that tells how long ago something happened, once that is more than five minutes.
struct TimeSpanElement {
    /// Server milliseconds.
    double time = 0;

    /// The span as it reads now.
    RichSpan update() const;

    /// The paragraph with its age spans brought up to date; none when it has no such span.
    static std::optional<RichParagraph> updateAll(const RichParagraph &paragraph);

    bool operator==(const TimeSpanElement &) const = default;
};
