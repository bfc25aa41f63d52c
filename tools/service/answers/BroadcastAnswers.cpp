#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

/// Takes the id of the member whose sub-camera request is accepted.
Value addSubCam(Call &call)
{
    enum Reply { Banned = 2, NoSuchRoom = 3, OwnRoom = 5, Added = 7 };

    Account *requester = call.account(0);
    if (call.me.isBanned(call.world.now()))
        return Banned;
    if (!requester)
        return NoSuchRoom;
    if (requester == &call.me)
        return OwnRoom;
    call.world.tell(*requester, u"onMeUnquestSubCam"_s, call.me.nick, true);
    return Added;
}

/// Takes the other member's id, and whether the caller withdraws a request of their own or declines the other's.
Value unquestSubCam(Call &call)
{
    Account *other = call.account(0);
    if (!other)
        return false;
    if (call.args[1].toBool())
        call.world.tell(*other, u"onUnquestSubCam"_s, call.me.id);
    else
        call.world.tell(*other, u"onMeUnquestSubCam"_s, call.me.nick, false);
    return true;
}

/// A question about the watched broadcast. Nobody's camera is ever on here.
Value quest(Call &call)
{
    enum Error { CameraIsOff = 2, Guest = 21 };

    return Value::record({{"error", call.me.isGuest() ? Guest : CameraIsOff}});
}

} // namespace

Answers broadcastAnswers()
{
    return {
        {"addSubCam", addSubCam, members(12)},
        {"unquestSubCam", unquestSubCam, members(false)},
        {"quest", quest},
    };
}

} // namespace service
