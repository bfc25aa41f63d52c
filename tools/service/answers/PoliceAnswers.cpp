/*
 * Runs a repeating election of temporary moderators. Candidates, voters and the timer live in one
 * election object kept in the world's state. Requests add nominations and votes to it, while the
 * timer's callback appoints those ahead, empties both collections and starts the next term.
 * Nominations, votes and results are told to everybody as they happen.
 */
#include "community/ElectionRules.h"
#include "service/Answer.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr int done = 0;
constexpr int guestsMayNot = 8;

Value terms(const World &world)
{
    return world.seed().row(u"elections"_s, u"name"_s, u"police"_s);
}

// The account is pointed to, not owned. Votes against can take the count to zero or below, where a
// candidate cannot win.
struct Candidate {
    Account *account;
    int votes;
};

/// When the election's time is up, those ahead replace the temporary moderators and the next election begins.
struct PoliceElection {
    static constexpr int maxWinners = 4;

    explicit PoliceElection(World &owner)
        : world(owner)
    {
        for (const Value &row : world.seed().rows(u"policeCandidates"_s))
            candidates.push_back({&world.accounts().named(row["account"].toText()), row["votes"].toInt()});
        begin();
    }

    // The result points into the vector, so it must not be kept across a nomination or the end of
    // a term.
    Candidate *find(const Account *account)
    {
        const auto found = std::ranges::find(candidates, account, &Candidate::account);
        return found == candidates.end() ? nullptr : &*found;
    }

    void begin()
    {
        const auto length = Seed::duration(terms(world)["length"]);
        end = world.now() + length;
        // The callback holds `this`, so the election must stay at the same address while the timer
        // is pending. Calling `begin` at its end sets the next end time and timer, so terms follow
        // each other without any request.
        timer = world.clock().after(length, [this] {
            // Without candidates nobody is appointed, and the sitting temporary moderators keep
            // their rank for another term.
            if (!candidates.empty())
                appointWinners();
            candidates.clear();
            voters.clear();
            begin();
        });
    }

    void appointWinners()
    {
        // The old moderators step down before the winners rise, so one who is elected again drops
        // to member and comes back. The other order would strip the new winners at once.
        for (Account &account : world.accounts()) {
            if (account.rank == Rank::TemporaryModerator) {
                account.rank = Rank::Member;
                world.changed(account);
            }
        }

        // A stable sort leaves equal votes in order of listing, so a tie for the last place goes
        // to whoever was listed first.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate &a, const Candidate &b) { return a.votes > b.votes; });
        Value winners = Value::list();
        for (const Candidate &candidate : candidates) {
            // Relies on the sorting: votes of 5, 3, 3, 2 and 1 give four winners, while 5, 0 and
            // -1 give one.
            if (candidate.votes <= 0 || winners.size() == maxWinners)
                break;
            // Taking the higher rank keeps a winner who already stands above temporary moderator
            // from being demoted.
            candidate.account->rank = std::max(candidate.account->rank, Rank::TemporaryModerator);
            world.changed(*candidate.account);
            winners.append(world.record(*candidate.account));
        }
        world.tellEverybody(u"onModerWin"_s, winners, world.accounts().moderatorLevels());
    }

    World &world;
    std::vector<Candidate> candidates;
    QSet<const Account *> voters;
    Time end;
    TimerHandle timer;
};

Value getModerCandidates(Call &call)
{
    const PoliceElection &election = call.world.state<PoliceElection>();
    Value entries = Value::list();
    for (const Candidate &candidate : election.candidates)
        entries.append(Value::record({{"user", call.world.record(*candidate.account)}, {"stakes", candidate.votes}}));
    // Rounded up, so 200 milliseconds left are reported as 1 second and not as 0.
    const auto timeLeft = std::chrono::ceil<std::chrono::seconds>(election.end - call.world.now());
    return Value::record({{"seconds", timeLeft.count()}, {"candidates", entries}});
}

// Votes for and against share this code, with a delta of 1 or -1, and the same set of voters, so a
// user has one vote of either sort in a term.
template <int delta>
Value vote(Call &call)
{
    constexpr int ownCandidacy = 1;
    constexpr int votedAlready = 2;
    constexpr int notListed = 3;
    constexpr int reputationTooLow = 5;
    constexpr int tooFewRecommendations = 6;
    constexpr int isClone = 10;

    PoliceElection &election = call.world.state<PoliceElection>();
    Candidate *candidate = election.find(call.account(0));
    if (!candidate)
        return notListed;
    if (candidate->account == &call.me)
        return ownCandidacy;
    if (election.voters.contains(&call.me))
        return votedAlready;
    if (call.world.record(call.me)["isClone"].toBool())
        return isClone;
    if (call.me.reputation < ElectionRules::voterReputation)
        return reputationTooLow;
    if (call.me.recommendations < ElectionRules::voterRecommendations)
        return tooFewRecommendations;

    election.voters.insert(&call.me);
    candidate->votes += delta;
    call.world.tellEverybody(u"onAddModerStake"_s, candidate->account->id, delta, call.world.record(call.me));
    return done;
}

Value addModerCondidate(Call &call)
{
    constexpr int noCoins = 1;
    constexpr int reputationTooLow = 2;
    constexpr int listedAlready = 3;
    constexpr int levelTooLow = 4;
    constexpr int nominationAction = 25;

    PoliceElection &election = call.world.state<PoliceElection>();
    // Rows count from 0 and levels from 1, so the level below the required one is two less: for a
    // required level of 5, row 3 holds the upper bound of level 4, which the caller's fame must
    // reach.
    const Value levelBelow = call.world.seed().rows(u"fameLevels"_s).value(ElectionRules::candidateLevel - 2);
    if (election.find(&call.me))
        return listedAlready;
    if (call.me.fame < levelBelow["below"].toInt())
        return levelTooLow;
    if (call.me.reputation < ElectionRules::candidateReputation)
        return reputationTooLow;
    if (!call.world.charge(call.me, ElectionRules::nominationPrice, Logs::action(nominationAction)))
        return noCoins;

    // A nominee starts with one vote and so wins a place if nobody else votes and there is room.
    // They are not entered among the voters and may still vote for another.
    election.candidates.push_back({&call.me, 1});
    call.world.tellEverybody(u"onAddModerCandidate"_s, call.world.record(call.me));
    return done;
}

Value getModers(Call &call)
{
    Value users = Value::list();
    for (const Account &account : call.world.accounts()) {
        if (account.moderatorLevel() != 0)
            users.append(call.world.record(account));
    }
    return Value::record({{"positions", call.world.accounts().moderatorLevels()},
                          {"maxModers", terms(call.world)["limit"]},
                          {"users", users}});
}

} // namespace

Answers policeAnswers()
{
    return {
        {"getModerCandidates", getModerCandidates},
        {"addModerStake", vote<1>, members(guestsMayNot)},
        {"removeModerStake", vote<-1>, members(guestsMayNot)},
        {"addModerCondidate", addModerCondidate, members(guestsMayNot)},
        {"getModers", getModers},
    };
}

} // namespace service
