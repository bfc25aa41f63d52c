#include "community/moder/PopUpCompetitionModerator.h"

#include "community/ElectionBoard.h"
#include "community/ElectionRules.h"
#include "community/moder/PopUpModerList.h"
#include "community/moder/PopUpModerRulers.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "ui/popup/QXPopuper.h"
#include "utils/TimeUtils.h"

using namespace reply;
using Candidate = ModerCandidateModel;

namespace {

Outcome textWithLimit(const TextKey &key, int limit)
{
    return [key, limit] { QX::app().showSystemPopUp(Str::getBase(key) + u' ' + QString::number(limit)); };
}

} // namespace

QString PopUpCompetitionModerator::timeLeft() const
{
    return TimeUtils::getFormatTime(seconds());
}

void PopUpCompetitionModerator::addModerStake(const QString &userId, int delta)
{
    if (const int position = ElectionBoard::indexOf(m_provider, userId); position >= 0) {
        Candidate &candidate = *m_provider.at(position);
        candidate.setStakes(ElectionBoard::changed(candidate.stakes(), delta));
    }
    m_provider.refresh(ElectionBoard::ranked(m_provider.rows(), &Candidate::stakes));
}

void PopUpCompetitionModerator::addModerCondidate(QXUserPtr user)
{
    auto candidate = makeShared<Candidate>();
    candidate->setUser(std::move(user));
    candidate->setStakes(1);
    m_provider.append(std::move(candidate));
}

void PopUpCompetitionModerator::vote(const QString &userId, bool isFor)
{
    const Handler onVote{
        {1, text("it_is_unable_to_vote_for_yourself"_key)},
        {2, text("you_voted_already_on_this_election"_key)},
        {3, text("this_candidate_out_of_list"_key)},
        {5, textWithLimit("it_is_unable_to_vote_if_your_reputation_less_than"_key, ElectionRules::voterReputation)},
        {6, textWithLimit("it_is_unable_to_vote_if_your_recommendations_less_than"_key,
                          ElectionRules::voterRecommendations)},
        {{8, 9}, guest},
        {10, noClones},
    };
    QX::app().connector().call(isFor ? "addModerStake" : "removeModerStake", onVote, userId);
}

void PopUpCompetitionModerator::showRules()
{
    QX::app().popuper().open<PopUpModerRulers>();
}

void PopUpCompetitionModerator::showPolice()
{
    QX::app().popuper().open<PopUpModerList>();
}

void PopUpCompetitionModerator::created()
{
    QX::app().connector().call("getModerCandidates", ifAlive(this, &PopUpCompetitionModerator::onGetModerCandidates));
}

void PopUpCompetitionModerator::addedToDisplay()
{
    m_timeSI = ElectionBoard::countDown(*this);
}

void PopUpCompetitionModerator::removedFromDisplay()
{
    m_timeSI.stop();
}

void PopUpCompetitionModerator::onGetModerCandidates(const Value &record)
{
    setSeconds(record["seconds"].toInt());
    m_provider.assign(
        ElectionBoard::ranked(ElectionBoard::readRows<Candidate>(record["candidates"]), &Candidate::stakes));
    setLoading(false);
}

#include "moc_PopUpCompetitionModerator.cpp"
