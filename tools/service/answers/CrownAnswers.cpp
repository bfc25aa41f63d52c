/*
 * Runs two elections side by side, one for the queen and one for the king, in which members stake
 * coins on candidates. Both live in one Crowns object that World::state() makes on first use, and
 * that is when their first terms begin. The handlers choose an election by a flag among the
 * arguments, charge or refund through the World, and report changes to the clients that have a
 * board open. A timer closes each term, crowns the largest bank and starts the next term.
 */
#include "service/Answer.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr int guestsMayNot = 8;

// The actions of the coin log.
constexpr int stakeReturned = 58;
constexpr int stakeMade = 59;
constexpr int electionWon = 61;

// One member standing for a crown, with the coins that each sponsor has put on them. The bank is
// summed from the stakes each time, so the two cannot disagree.
struct Candidate {
    int bank() const
    {
        int sum = 0;
        for (const auto &[sponsor, coins] : stakes)
            sum += coins;
        return sum;
    }

    Account *account;
    std::map<Account *, int> stakes;
};

/// The election for one crown. When its time is up the largest bank wins, and the next election begins.
class CrownElection
{
public:
    // Seeded stakes go straight into the candidates: nobody is charged and no log entry is made.
    // Several rows for the same sponsor and candidate add up. The term begins once they are all
    // in.
    CrownElection(World &world, bool isKing)
        : m_world(world)
        , m_isKing(isKing)
        , m_terms(world.seed().row(u"elections"_s, u"name"_s, isKing ? u"king"_s : u"queen"_s))
    {
        for (const Value &row : world.seed().rows(u"stakes"_s)) {
            if (row["election"] == m_terms["name"]) {
                Candidate &candidate = enter(world.accounts().named(row["candidate"].toText()));
                candidate.stakes[&world.accounts().named(row["sponsor"].toText())] += row["coins"].toInt();
            }
        }
        begin();
    }

    int price() const { return m_terms["price"].toInt(); }
    int limit() const { return m_terms["limit"].toInt(); }

    // Null for a member who is not standing, and for a null account. The pointer holds until that
    // candidate is struck or the term ends.
    Candidate *find(const Account *account)
    {
        const auto found = std::ranges::find(m_candidates, account, &Candidate::account);
        return found == m_candidates.end() ? nullptr : &*found;
    }

    // Entering a member twice gives the same candidate, with the stakes kept.
    Candidate &enter(Account &account)
    {
        Candidate *known = find(&account);
        return known ? *known : m_candidates.emplace_back(Candidate{&account, {}});
    }

    /// The sponsors get their coins back.
    void strike(const Candidate &candidate)
    {
        // The candidate must be an element of the list itself, because it is matched by address.
        // The refunds read its stakes and so come before the removal, after which the caller's
        // reference is dead.
        for (const auto &[sponsor, coins] : candidate.stakes)
            m_world.credit(*sponsor, coins, 0, Logs::action(stakeReturned));
        m_candidates.remove_if([&](const Candidate &other) { return &other == &candidate; });
    }

    Value sponsorRecord(const Account *account, Account &sponsor)
    {
        const Candidate *candidate = find(account);
        // A member who is not standing, or on whom this sponsor has staked nothing, gives a stake
        // of 0; at() would throw for a missing sponsor.
        const int stake = candidate && candidate->stakes.contains(&sponsor) ? candidate->stakes.at(&sponsor) : 0;
        return Value::record({{"stake", stake}, {"price", price()}, {"bank", candidate ? candidate->bank() : 0}});
    }

    // The holder goes under "queen" in the king's election too. The time left is rounded up, so
    // 1500 ms gives 2 seconds, and 0 does not show while some of the term remains.
    Value boardRecord() const
    {
        Value candidates = Value::list();
        int total = 0;
        for (const Candidate &candidate : m_candidates) {
            candidates.append(entry(*candidate.account, candidate.bank()));
            total += candidate.bank();
        }
        const Account *holder = m_world.accounts().byId(holderId());
        return Value::record({{"queen", holder ? m_world.record(*holder) : Value::null()},
                              {"maxStake", limit()},
                              {"seconds", std::chrono::ceil<std::chrono::seconds>(m_end - m_world.now()).count()},
                              {"totalMoney", total},
                              {"candidates", candidates}});
    }

private:
    // Refers to the World's own field, so crown() can assign through it.
    QString &holderId() const { return m_isKing ? m_world.kingId : m_world.queenId; }

    Value entry(const Account &account, int bank) const
    {
        return Value::record({{"user", m_world.record(account)}, {"bank", bank}});
    }

    void begin()
    {
        // The end shown on the board and the timer are set from the same length.
        const auto length = Seed::duration(m_terms["length"]);
        m_end = m_world.now() + length;
        m_timer = m_world.clock().after(length, [this] {
            // With no candidates there is nothing to dereference, and the present holder keeps the
            // crown. On a tie max_element takes the first, which is the one who entered earlier.
            // The winner is read from the list, so clearing it has to wait until after crown().
            if (!m_candidates.empty())
                crown(*std::ranges::max_element(m_candidates, {}, &Candidate::bank));
            m_candidates.clear();
            begin();
        });
    }

    void crown(const Candidate &winner)
    {
        // Whole-number division drops the rest: a bank of 1255 gives a prize of 627 and 125 fame.
        // The stakes are not paid back.
        const int prize = winner.bank() / 2;
        const int fame = winner.bank() / 10;
        holderId() = winner.account->id;
        m_world.credit(*winner.account, prize, fame, Logs::action(electionWon));

        Value sponsors = Value::list();
        for (const auto &[sponsor, coins] : winner.stakes)
            sponsors.append(entry(*sponsor, coins));
        // The callback is the same for both crowns; the last argument tells them apart.
        m_world.tellEverybody(u"onQueenWin"_s, m_world.record(*winner.account), sponsors, prize, fame, m_isKing);
    }

    World &m_world;
    bool m_isKing;
    Value m_terms;
    // A list keeps its elements in place, so pointers and references to candidates survive when
    // others are added or struck.
    std::list<Candidate> m_candidates;
    Time m_end;
    TimerHandle m_timer;
};

// World::state() constructs this from the World alone and holds it by pointer, so the elections
// keep the address that their timers captured.
struct Crowns {
    explicit Crowns(World &world)
        : queen(world, false)
        , king(world, true)
    {
    }

    CrownElection queen;
    CrownElection king;
    /// The numbers of the clients that show a board.
    QSet<int> watchers;
};

// The flag's place differs from call to call, so each handler passes its own index.
CrownElection &electionOf(Call &call, int kingFlagIndex)
{
    Crowns &crowns = call.world.state<Crowns>();
    return call.args[kingFlagIndex].toBool() ? crowns.king : crowns.queen;
}

template <typename... Arguments>
void tellWatchers(World &world, const QString &callback, const Arguments &...arguments)
{
    // Goes through the connected clients rather than the numbers, so a number whose client is gone
    // is passed over.
    for (const Client &client : world.rooms().clients()) {
        if (world.state<Crowns>().watchers.contains(client.number))
            client.tell(callback, arguments...);
    }
}

Value getSponsorInfo(Call &call)
{
    return electionOf(call, 2).sponsorRecord(call.account(0), call.me);
}

/// The first stake on a member makes them a candidate.
Value addQueenStake(Call &call)
{
    constexpr int noCoins = 1;
    constexpr int bankIsFull = 2;
    constexpr int reputationTooLow = 3;
    constexpr int noSuchMember = 4;
    constexpr int leastReputation = 5;
    constexpr int fameForStake = 0;

    CrownElection &election = electionOf(call, 1);
    Account *account = call.account(0);
    if (!account)
        return noSuchMember;
    // Looked up before the stake is entered, so that further down null still means that the member
    // is new to the election.
    const Candidate *known = election.find(account);
    // With a price of 50 and a limit of 1000, a bank of 950 takes one more stake and a bank of
    // 1000 takes none.
    if (known && known->bank() + election.price() > election.limit())
        return bankIsFull;
    // Reputation is held against those who could pay; a caller short of coins goes on to charge()
    // and hears about the coins instead.
    if (call.me.coins >= election.price() && call.me.reputation < leastReputation)
        return reputationTooLow;
    if (!call.world.charge(call.me, election.price(), Logs::action(stakeMade)))
        return noCoins;

    // From here on the stake is paid. A repeated stake by the same sponsor adds to their earlier
    // one.
    Candidate &candidate = election.enter(*account);
    candidate.stakes[&call.me] += election.price();
    call.world.tell(*account, u"onAddQueenYouStake"_s, call.world.record(call.me), fameForStake, election.price());
    // Boards already have the record of a known candidate, so it is sent only with the first
    // stake.
    tellWatchers(call.world, u"onAddQueenStake"_s, candidate.bank(), account->id,
                 known ? Value::null() : call.world.record(*account), call.args[1].toBool());
    return election.sponsorRecord(account, call.me);
}

Value removeQueenCandidate(Call &call)
{
    CrownElection &election = electionOf(call, 1);
    if (const Candidate *candidate = election.find(call.account(0))) {
        // The watchers are told first, because strike() destroys the candidate that the id is read
        // through. A member who is not standing changes nothing, and the reply is still true.
        tellWatchers(call.world, u"onRemoveQueenCandidate"_s, candidate->account->id, call.args[1].toBool());
        election.strike(*candidate);
    }
    return true;
}

Value getQueenCandidates(Call &call)
{
    return electionOf(call, 0).boardRecord();
}

Value addShowUsersSelectQueen(Call &call)
{
    // Counted by client and not by account, so two clients of one user open and close their boards
    // separately. Repeating the call changes nothing.
    call.world.state<Crowns>().watchers.insert(call.client.number);
    return {};
}

Value removeShowUsersSelectQueen(Call &call)
{
    call.world.state<Crowns>().watchers.remove(call.client.number);
    return {};
}

} // namespace

Answers crownAnswers()
{
    return {
        {"getSponsorInfo", getSponsorInfo},
        {"addQueenStake", addQueenStake, members(guestsMayNot)},
        {"removeQueenCandidate", removeQueenCandidate, atLeast(Rank::Administrator, false)},
        {"getQueenCandidates", getQueenCandidates},
        {"addShowUsersSelectQueen", addShowUsersSelectQueen},
        {"removeShowUsersSelectQueen", removeShowUsersSelectQueen},
    };
}

} // namespace service
