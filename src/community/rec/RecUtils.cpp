#include "community/rec/RecUtils.h"

#include "community/Tariff.h"
#include "core/QX.h"
#include "core/user/QXFameTable.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;

QString RecUtils::getRecWord(int count)
{
    if (QX::isEN())
        return WordUtils::getFullCorrectWord_EN(count, u"recommendation"_s, u"recommendations"_s);
    return WordUtils::getFullCorrectWord(count, {u"рекомендация"_s, u"рекомендации"_s, u"рекомендаций"_s});
}

int RecUtils::getMaxRec(int fame)
{
    return Tariff::maxReputation(QX::app().fameTable().getLevel(fame));
}
