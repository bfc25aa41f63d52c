#pragma once

#include "platform/Clock.h"
#include "rtmp/Value.h"
#include "service/Time.h"

namespace service {

/// What a user may do. Each rank has the rights of those before it.
enum class Rank { Guest, Member, TemporaryModerator, Moderator, Sheriff, Administrator };

/// Everything that the service knows of one user. A member's account keeps its address for the whole run, so accounts
/// point at each other; a guest's lasts as long as the connection.
struct Account {
    struct Letter {
        QString id;
        /// The sender or, when `isMine`, the recipient.
        Account *other = nullptr;
        QString title;
        QString text;
        Time time;
        bool isRead = false;
        bool isMine = false;
    };
    struct Present {
        QString id;
        QString kind;
        Account *giver = nullptr;
        /// Where its owner has placed it, if anywhere.
        double x = qQNaN();
        double y = qQNaN();
    };
    struct Ban {
        Time until;
        /// None for an anonymous ban.
        const Account *by = nullptr;
        TimerHandle end;
    };
    struct Effect {
        QString kind;
        const Account *by = nullptr;
        Time until;
    };

    bool isGuest() const { return rank == Rank::Guest; }
    bool isOnline() const { return connections > 0; }
    bool isVip(Time now) const { return now < vipSince + vipDuration; }
    bool isBanned(Time now) const { return now < ban.until; }
    int banSeconds(Time now) const;
    /// 100, 101 or 102 as the client counts moderators; 0 for everybody else.
    int moderatorLevel() const;
    int unreadLetters() const;

    /// The user as everybody sees them.
    Value record(Time now) const;
    /// The same with the fields that only the user is told.
    Value ownRecord(Time now) const;
    /// Undefined unless an effect is in force.
    Value effectRecord(Time now) const;

    QString id;
    /// What the seed, the console and the scripts call the account.
    QString name;
    QString email;
    QString nick;
    Rank rank = Rank::Guest;
    bool isWoman = false;

    /// What the accounts helper hands out and the account site trades for `sessionId`.
    QString token;
    QString sessionId;
    /// Empty unless the account can sign in by e-mail.
    QString loginKey;
    /// The service refuses this user's client altogether.
    bool isLockedOut = false;
    int connections = 0;
    Time lastSeen;

    int coins = 0;
    int fame = 0;
    int reals = 0;
    int reputation = 0;
    /// How many recommendations the user can still give.
    int recommendations = 0;
    int nickPrice = 100;
    Time vipSince;
    std::chrono::milliseconds vipDuration{0};

    Ban ban;
    /// An administrator has marked the user's camera as one that plays recordings.
    bool isCameraVirtual = false;
    Effect effect;
    /// Who is behind an anonymous account.
    const Account *owner = nullptr;
    QList<Account *> friends;
    QList<Letter> letters;
    QList<Present> presents;
    /// Further fields of the user's record, such as "mark" or "isClone".
    Value extra = Value::record();
};

} // namespace service
