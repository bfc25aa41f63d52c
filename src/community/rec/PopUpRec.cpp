#include "community/rec/PopUpRec.h"

#include "community/Tariff.h"
#include "community/rec/RecUtils.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"

using namespace reply;

namespace {

void onAccepted(const Value &result)
{
    if (result.toInt() < RecUtils::acceptedReply)
        return;
    const int recsLeft = result.toInt() - RecUtils::acceptedReply;
    QX::app().me().setRecs(recsLeft);
    QX::app().addSystemMessage(Str::getBase("your_recommendation_is_recieved"_key) + u' '
                               + RecUtils::getRecWord(recsLeft));
}

} // namespace

PopUpRec::PopUpRec(bool isPraise)
    : m_isPraise(isPraise)
{
    const QX &app = QX::app();
    connect(this, &PopUpRec::anonimChanged, this, &PopUpRec::termsChanged);
    connect(&app, &QX::moderatorsChanged, this, &PopUpRec::termsChanged);
    connect(&app.config(), &QXConfig::queenIdChanged, this, &PopUpRec::termsChanged);
    connect(&app.config(), &QXConfig::kingIdChanged, this, &PopUpRec::termsChanged);
}

int PopUpRec::price() const
{
    return Tariff::recPrice(anonim());
}

int PopUpRec::points() const
{
    const QX &app = QX::app();
    return Tariff::recPoints({
        .isPraise = m_isPraise,
        .byModerator = app.isModerator(app.me().id()),
        .byCrown = app.isQueen(app.me().id()),
        .onModerator = app.isModerator(user()->id()),
    });
}

void PopUpRec::vote()
{
    const Handler onAppendRec{
        {always, closes(this)},
        {1, text("you_have_no_recommendations"_key)},
        {2, text("you_have_marked_this_person_already"_key)},
        {3, text("this_feature_allowed_for_members_of_two_level_or_higher"_key)},
        {4, text("this_member_is_not_in_chat_now"_key)},
        {5, text("cant_vote_for_youself"_key)},
        {6, text("this_member_have_maximum_reputation_for_his_level"_key)},
        {7, text("this_member_have_minimal_reputation_already"_key)},
        {8, text("you_cant_praise_when_you_banned"_key)},
        {9, text("you_cant_complain_when_you_banned"_key)},
        {{11, 12}, guest},
        {13, noClones},
        {14, noCoins},
        {otherwise, onAccepted},
    };
    QX::app().connector().call("appendRec", onAppendRec, m_isPraise, user()->id(), anonim());
}

#include "moc_PopUpRec.cpp"
