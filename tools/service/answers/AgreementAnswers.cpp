/*
 * Notes on the caller's account when they accepted the offer, and sends their client the same
 * millisecond stamp.
 */
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

Value acceptOffer(Call &call)
{
    const Value now = stamp(call.world.now());
    call.me.extra.set(u"acceptOffer"_s, now);
    call.client.tell(u"acceptOffer"_s, now);
    return true;
}

} // namespace

Answers agreementAnswers()
{
    return {{"acceptOffer", acceptOffer}};
}

} // namespace service
