#include "community/king/StakePopup.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

using namespace reply;

StakePopup::StakePopup(Crown crown)
    : m_crown(crown)
{
}

void StakePopup::addStake()
{
    const Handler onAddQueenStake{
        {1, noCoins},
        {2, text("this_candidate_collected_maximum_of_bets"_key)},
        {3, text("wagering_possible_if_more_reputation"_key)},
        {{8, 9}, guest},
        {otherwise, ifAlive(this, &StakePopup::onGetSponsorInfo)},
    };
    QX::app().connector().call("addQueenStake", onAddQueenStake, user()->id(), isKing());
}

void StakePopup::created()
{
    QX::app().connector().call("getSponsorInfo", ifAlive(this, &StakePopup::onGetSponsorInfo), user()->id(), true,
                               isKing());
}

void StakePopup::onGetSponsorInfo(const Value &record)
{
    if (!record.isRecord())
        return;
    setStake(record["stake"].toInt());
    setPrice(record["price"].toInt());
    setBank(record["bank"].toInt());
    setLoading(false);
}

#include "moc_StakePopup.cpp"
