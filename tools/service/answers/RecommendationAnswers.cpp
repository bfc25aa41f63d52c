/*
 * Handles a vote, praise or complaint, by which one user moves another's reputation. appendRec
 * runs through the refusals first, then works out the change, charges the price, and only then
 * alters anything. RecentVotes, held in the world's state, spends one of the voter's
 * recommendations per vote and gives it back an hour later; until then the same voter cannot vote
 * on the same target.
 */
#include "community/Tariff.h"
#include "community/rec/RecUtils.h"
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

// These share one reply number with success, which is told apart by the offset
// RecUtils::acceptedReply.
enum Refusal {
    NoneLeft = 1,
    VotedAlready = 2,
    LevelTooLow = 3,
    NotInChat = 4,
    OnOneself = 5,
    AtMaximum = 6,
    AtMinimum = 7,
    PraiseWhileBanned = 8,
    ComplaintWhileBanned = 9,
    Guest = 11,
    Clone = 13,
    NoCoins = 14,
};

constexpr int voteAction = 28;
constexpr int lowestVotingLevel = 2;

/// The votes of the last hour. When a vote's hour is over its recommendation comes back, and may go to the same user.
class RecentVotes
{
public:
    explicit RecentVotes(World &world)
        : m_world(world)
    {
    }

    bool contains(const Account &voter, const Account &target) const { return m_refills.contains({&voter, &target}); }

    // The timer's function holds references to both accounts, so they must stay where they are for
    // the hour.
    void add(Account &voter, const Account &target)
    {
        --voter.recommendations;
        m_refills[{&voter, &target}] = m_world.clock().after(std::chrono::hours(1), [this, &voter, &target] {
            m_world.tell(voter, u"addRec"_s, ++voter.recommendations);
            m_refills.erase({&voter, &target});
        });
    }

private:
    World &m_world;
    // The pair is ordered: a vote by A on B does not stop B from voting on A.
    std::map<std::pair<const Account *, const Account *>, TimerHandle> m_refills;
};

// One more than the number of levels whose "below" the fame has reached, but no more than there
// are levels. With bounds 10, 50 and 100, fame 9 gives level 1, fame 10 gives 2, and fame 100
// gives 3, not 4.
int fameLevel(const World &world, const Account &account)
{
    const ValueList levels = world.seed().rows(u"fameLevels"_s);
    const auto isPassed = [&account](const Value &level) { return level["below"].toInt() <= account.fame; };
    return static_cast<int>(std::min<qsizetype>(std::ranges::count_if(levels, isPassed) + 1, levels.size()));
}

// The first reason that holds is the one told, so a banned clone hears Clone.
std::optional<Refusal> refusalOfVoter(const Call &call, bool isPraise)
{
    if (call.me.extra["isClone"].toBool())
        return Clone;
    if (call.me.isBanned(call.world.now()))
        return isPraise ? PraiseWhileBanned : ComplaintWhileBanned;
    if (fameLevel(call.world, call.me) < lowestVotingLevel)
        return LevelTooLow;
    if (call.me.recommendations <= 0)
        return NoneLeft;
    return std::nullopt;
}

/// The change that the vote makes, as far as the target's level leaves room for it.
int reputationChange(const Call &call, const Account &target, bool isPraise)
{
    const int limit = Tariff::maxReputation(fameLevel(call.world, target));
    const int points = Tariff::recPoints({
        .isPraise = isPraise,
        .byModerator = call.me.moderatorLevel() != 0,
        .byCrown = call.me.id == call.world.queenId || call.me.id == call.world.kingId,
        .onModerator = target.moderatorLevel() != 0,
    });
    const qint64 reputation = target.reputation;
    // Reputation is kept between -limit and limit. With a limit of 100 and 5 points, praise at 98
    // gives 2, and a complaint at -98 gives -2. A reputation already past the limit gives 0, not a
    // step back. The 64-bit sum cannot overflow.
    const int change = static_cast<int>(std::clamp<qint64>(limit + (isPraise ? -reputation : reputation), 0, points));
    return isPraise ? change : -change;
}

/// Takes whether the vote is a praise, a user id, and whether it is anonymous.
Value appendRec(Call &call)
{
    World &world = call.world;
    auto &votes = world.state<RecentVotes>();
    const bool isPraise = call.args[0].toBool();
    Account *target = call.account(1);
    const bool isAnonymous = call.args[2].toBool();
    if (const auto refusal = refusalOfVoter(call, isPraise))
        return *refusal;
    if (target == &call.me)
        return OnOneself;
    if (!target || !target->isOnline())
        return NotInChat;
    if (votes.contains(call.me, *target))
        return VotedAlready;
    const int change = reputationChange(call, *target, isPraise);
    // Refused before the charge, so nobody pays for a vote that changes nothing.
    if (change == 0)
        return isPraise ? AtMaximum : AtMinimum;
    // The last of the refusals, because it takes the coins: whatever follows must not turn the
    // vote down.
    if (!world.charge(call.me, Tariff::recPrice(isAnonymous), Logs::action(voteAction, target)))
        return NoCoins;

    votes.add(call.me, *target);
    target->reputation += change;
    world.tell(*target, u"appendRec"_s, change, target->reputation, call.signature(isAnonymous));
    world.rooms().refresh(*target);
    // The count is the one left after votes.add has spent a recommendation, so add must come
    // before this.
    return RecUtils::acceptedReply + call.me.recommendations;
}

} // namespace

Answers recommendationAnswers()
{
    return {{"appendRec", appendRec, members(Guest)}};
}

} // namespace service
