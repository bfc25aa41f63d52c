#pragma once

#include "core/translator/Reply.h"

/// The two requests for a new nick, and the table of replies that they share. The nick itself reaches every client
/// through the server's callback.
namespace NickChange {

/// Shows the popup of a refusal, and leaves every other reply to `unlessRefused`.
reply::Handler showRefusal(reply::Outcome unlessRefused = reply::ignore);

/// Buys the nick, without the white space around it, for the signed-in user. False when the request cannot leave.
bool buy(const QString &nick, reply::Handler onReply);

/// Gives the nick to a user, as administrators and sheriffs may.
void impose(const QString &nick, const QString &userId, reply::Handler onReply);

} // namespace NickChange
