/*
 * Writes the age of an event into a text span and refreshes it later. update() hangs a copy of the
 * element on the span as its tag, and updateAll() finds the spans by that tag and has each one
 * written again from its stored time.
 */
#include "chat/rendering/TimeSpanElement.h"

#include "chat/rendering/ChatColors.h"
#include "utils/Str.h"
#include "utils/TimeUtils.h"

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto shortestToldAge = 5min;

}

RichSpan TimeSpanElement::update() const
{
    RichSpan span{.text = {}, .color = ChatColors::aside, .tag = QVariant::fromValue(*this)};
    const std::chrono::duration<double, std::milli> age(TimeUtils::serverTime() - time);
    // At exactly five minutes the text is still empty. The span keeps its tag, though, so a later
    // updateAll() can fill it in.
    if (age > shortestToldAge)
        span.text = u"  %1 %2."_s.arg(TimeUtils::getTimeStrSimple(age / 1s), Str::getBase("by_before"_key));
    return span;
}

std::optional<RichParagraph> TimeSpanElement::updateAll(const RichParagraph &paragraph)
{
    const auto ageOf = [](const RichElement &element) -> std::optional<TimeSpanElement> {
        const auto *span = std::get_if<RichSpan>(&element);
        if (!span || !span->tag.canConvert<TimeSpanElement>())
            return std::nullopt;
        return span->tag.value<TimeSpanElement>();
    };
    // Looked up first, so that a paragraph without ages is not rebuilt.
    if (std::ranges::none_of(paragraph.elements(),
                             [&](const RichElement &element) { return ageOf(element).has_value(); }))
        return std::nullopt;
    // Anew, so that an age that grows takes its room from the line's end, which is then cut as any line is.
    return paragraph.transformed([&](const RichElement &element) {
        const std::optional<TimeSpanElement> age = ageOf(element);
        return age ? RichElement(age->update()) : element;
    });
}
