#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

enum Reply { Done = 0, NoRights = 1, CameraIsOff = 2, CameraMarked = 3 };

Value hardBan(Call &call)
{
    Account *target = call.account(0);
    if (!target || target->rank == Rank::Administrator)
        return false;
    target->isLockedOut = true;
    call.world.tell(*target, u"banClient"_s);
    return true;
}

Value hardUnban(Call &call)
{
    if (Account *target = call.account(0))
        target->isLockedOut = false;
    return true;
}

/// Whoever is online counts as having a camera on.
template <bool IsVirtual>
Value markCamera(Call &call)
{
    Account *target = call.account(0);
    if (!target || !target->isOnline())
        return CameraIsOff;
    target->isCameraVirtual = IsVirtual;
    return CameraMarked;
}

/// The position that the second argument chooses among "automatic", "yes" and "no".
int choiceIn(const Call &call)
{
    return std::clamp(call.args[1].toInt(), 0, 2);
}

Value setNoClone(Call &call)
{
    constexpr int clone = 1;
    if (Account *target = call.account(0)) {
        target->extra.set(u"isNoClone"_s, choiceIn(call)).set(u"isClone"_s, choiceIn(call) == clone);
        call.world.changed(*target);
    }
    return Done;
}

Value setShowInList(Call &call)
{
    if (Account *target = call.account(0))
        target->extra.set(u"showInList"_s, choiceIn(call));
    return Done;
}

} // namespace

Answers accountToolAnswers()
{
    return {
        {"hardban", hardBan, atLeast(Rank::Administrator, false)},
        // Every client of this service has the same address, so only the account is locked out.
        {"banByIp", hardBan, atLeast(Rank::Administrator, false)},
        {"hardunban", hardUnban, atLeast(Rank::Administrator, false)},
        {"addVirtualCamera", markCamera<true>, atLeast(Rank::Administrator, NoRights)},
        {"removeVirtualCamera", markCamera<false>, atLeast(Rank::Administrator, NoRights)},
        {"setNoClone", setNoClone, atLeast(Rank::Administrator, NoRights)},
        {"setShowInList", setShowInList, atLeast(Rank::Administrator, NoRights)},
    };
}

} // namespace service
