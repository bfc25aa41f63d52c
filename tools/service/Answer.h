#pragma once

#include "service/World.h"

namespace service {

/// One remote call, as its answer sees it.
struct Call {
    /// The member whose id is that argument, or none.
    Account *account(int index) const { return world.accounts().byId(args[index].toText()); }
    /// The room whose id is that argument if the caller is in it, and otherwise the general room.
    QString room(int index) const
    {
        const QString id = args[index].toText();
        return client.roomIds.contains(id) ? id : QString(Rooms::general);
    }
    /// The caller's record or, for a deed done anonymously, one that tells nothing about them.
    Value signature(bool isAnonymous) const
    {
        return isAnonymous ? Value::record({{"isAnonim", true}}) : world.record(me);
    }

    World &world;
    Client &client;
    /// The caller, who may be a guest unless the answer's gate keeps guests out.
    Account &me;
    /// A list, in which a missing argument reads as undefined.
    Value args;
};

/// Who may make a call, and the reply that the others get.
struct Gate {
    Rank rank = Rank::Guest;
    Value refusal = {};
    /// Undefined where guests get `refusal` too.
    Value guestRefusal = {};
};

inline Gate members(const Value &guestRefusal)
{
    return {Rank::Member, guestRefusal};
}

inline Gate atLeast(Rank rank, const Value &refusal, const Value &guestRefusal = {})
{
    return {rank, refusal, guestRefusal};
}

/// A row of a topic's table: the call's name, what gives its reply, and who may make it.
struct Answer {
    const char *name;
    Value (*reply)(Call &call);
    Gate gate = {};
};

using Answers = QList<Answer>;

/// The tables of all the files in answers/.
Answers allAnswers();

} // namespace service
