#pragma once

/// The server's replies to a ban.
enum class QXBanErrorCode {
    OK = 1,
    /// The target is banned already.
    BANNED = 2,
    NO_MONEY = 3,
    ERROR_TYPE = 4,
    IS_MY = 5,
    IS_ADMIN = 6,
    YOU_BANNED = 7,
};
