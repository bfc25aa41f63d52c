/*
 * Sells callers the clearing of their own log of private messages; the charge comes first, so a
 * caller without the coins keeps the log.
 */
#include "economy/Rates.h"
#include "service/Answer.h"

namespace service {

namespace {

enum Reply { Cleared = 0, NoCoins = 1 };

constexpr int clearedPrivatesAction = 7;

Value clearPrivs(Call &call)
{
    if (!call.world.charge(call.me, Rates::clearPrivs, Logs::action(clearedPrivatesAction)))
        return NoCoins;
    call.world.logs().clear(call.me, Logs::privates);
    return Cleared;
}

} // namespace

Answers logAnswers()
{
    return {{"clearPrivs", clearPrivs, members(NoCoins)}};
}

} // namespace service
