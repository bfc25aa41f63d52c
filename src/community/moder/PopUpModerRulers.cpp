#include "community/moder/PopUpModerRulers.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

using namespace reply;

QString PopUpModerRulers::rules()
{
    return Str::getBase("police_rules"_key)
        .arg(ElectionRules::candidateReputation)
        .arg(ElectionRules::candidateLevel)
        .arg(ElectionRules::voterReputation)
        .arg(ElectionRules::voterRecommendations);
}

void PopUpModerRulers::nominate()
{
    const Handler onAddModerCondidate{
        {1, noCoins},
        {2, text("need_reputation_for_more_99"_key)},
        {3, text("you_already_have_list_candidates"_key)},
        {4, text("need_level_4_or_above"_key)},
        {{8, 9}, guest},
        {lost, comesBack(this)},
    };
    const bool isSent = QX::app().connector().call("addModerCondidate", onAddModerCondidate);
    if (isSent)
        hide();
}

#include "moc_PopUpModerRulers.cpp"
