#include "community/rec/RecUtils.h"

#include "core/QX.h"
#include "core/user/QXFameTable.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int baseReputation = 200;
constexpr int reputationPerLevel = 50;

} // namespace

QString RecUtils::getRecWord(int count)
{
    if (QX::isEN())
        return WordUtils::getFullCorrectWord_EN(count, u"recommendation"_s, u"recommendations"_s);
    return WordUtils::getFullCorrectWord(count, {u"рекомендация"_s, u"рекомендации"_s, u"рекомендаций"_s});
}

int RecUtils::getMaxRec(int fame)
{
    return baseReputation + reputationPerLevel * QX::app().fameTable().getLevel(fame);
}
