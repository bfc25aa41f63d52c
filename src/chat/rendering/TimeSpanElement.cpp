#include "chat/rendering/TimeSpanElement.h"

#include "chat/rendering/ChatColors.h"
#include "utils/Str.h"
#include "utils/TimeUtils.h"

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
    if (age > shortestToldAge)
        span.text = u"  %1 %2."_s.arg(TimeUtils::getTimeStrSimple(age / 1s), Str::getBase("by_before"_key));
    return span;
}

std::optional<RichParagraph> TimeSpanElement::updateAll(const RichParagraph &paragraph)
{
    std::optional<RichParagraph> updated;
    for (size_t index = 0; index < paragraph.elements.size(); ++index) {
        const auto *span = std::get_if<RichSpan>(&paragraph.elements[index]);
        if (!span || !span->tag.canConvert<TimeSpanElement>())
            continue;
        if (!updated)
            updated = paragraph;
        updated->elements[index] = span->tag.value<TimeSpanElement>().update();
    }
    return updated;
}
