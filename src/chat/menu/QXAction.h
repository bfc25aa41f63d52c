#pragma once

/// The ids of the actions on a user.
enum class QXAction {
    Ban = 1,
    Camera = 2,
    AddFriend = 3,
    RemoveFriend = 4,
    Private = 5,
    Present = 6,
    AddMoney = 7,
    Penalty = 8,
    AddInvite = 9,
    RemoveInvite = 10,
    FullInfo = 11,
    Mail = 12,
    AddQueenStack = 14,
    AddKingStack = 15,
    ChangeNick = 16,
    AddModer = 19,
    RemoveModer = 20,
    RemoveQueen = 21,
    RemoveKing = 22,
    RemoveMoney = 23,
    InviteLegion = 24,
    OutLegion = 25,
    AddEffect = 27,
};
