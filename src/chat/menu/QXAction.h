/*
 * Gives each action on a user a fixed number. The values are written out and skip 13, 17, 18 and
 * 26, so adding an entry must not shift the others.
 */
#pragma once

/// The ids of the actions on a user.
enum class QXAction {
    BAN = 1,
    CAMERA = 2,
    ADD_FRIEND = 3,
    REMOVE_FRIEND = 4,
    PRIVATE = 5,
    PRESENT = 6,
    ADD_MONEY = 7,
    PENALTY = 8,
    ADD_INVITE = 9,
    REMOVE_INVITE = 10,
    FULL_INFO = 11,
    MAIL = 12,
    ADD_QUEEN_STACK = 14,
    ADD_KING_STACK = 15,
    CHANGE_NICK = 16,
    ADD_MODER = 19,
    REMOVE_MODER = 20,
    REMOVE_QUEEN = 21,
    REMOVE_KING = 22,
    REMOVE_MONEY = 23,
    INVITE_LEGION = 24,
    OUT_LEGION = 25,
    ADD_EFFECT = 27,
};
