/*
 * Turns the server's reply codes into popups and sends the two requests for a nick. A caller
 * builds its handler with showRefusal and passes it to buy or impose, and the handler deals with
 * the reply.
 */
#include "chat/nick/NickChange.h"

#include "chat/nick/NickRules.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"

using namespace reply;

Handler NickChange::showRefusal(Outcome unlessRefused)
{
    using namespace NickRules;
    // Bought has no row of its own, so success reaches unlessRefused, together with every code
    // that is not listed.
    return {
        {TooShort, text("nickname_can_not_be_shorter_3_characters"_key)},
        {NoCoins, noCoins},
        {InUse, text("this_nickname_already_in_use"_key)},
        {TooLong, text("very_long_nickname"_key)},
        {NoRights, noAdmin},
        {ForcedOnSelf, text("you_can_not_forcibly_change_nickname_to_himself"_key)},
        {{Guest, AlsoGuest}, guest},
        {otherwise, std::move(unlessRefused)},
    };
}

bool NickChange::buy(const QString &nick, Handler onReply)
{
    return QX::app().connector().call("buyNick", std::move(onReply), nick.trimmed());
}

void NickChange::impose(const QString &nick, const QString &userId, Handler onReply)
{
    QX::app().connector().call("changeNick", std::move(onReply), nick.trimmed(), userId);
}
