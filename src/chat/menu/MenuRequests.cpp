/*
 * Sends the menu's direct requests, each with a table that turns reply codes into messages for the
 * user. The codes belong to their request: 101 speaks of too many policemen in addModer and of the
 * sheriff in removeModer, so the tables cannot be shared.
 */
#include "chat/menu/MenuRequests.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

using namespace reply;

void MenuRequests::addModer(const QString &userId, int level)
{
    const Handler onAddModer{
        {100, text("you_are_not_admin_or_sheriff"_key)},
        {101, text("maximum_quantity_of_policemen"_key)},
        {102, text("only_admin_can_set_the_sheriff"_key)},
    };
    QX::app().connector().call("addModer", onAddModer, userId, level);
}

void MenuRequests::removeModer(const QString &userId)
{
    const Handler onRemoveModer{
        {1, text("user_is_a_moderator"_key)},
        {100, noAdmin},
        {101, text("only_admin_can_set_the_sheriff"_key)},
    };
    QX::app().connector().call("removeModer", onRemoveModer, userId);
}

void MenuRequests::removeQueenCandidate(const QString &userId, bool ofKingElection)
{
    // This request answers with a boolean instead of a code. Only a plain false is reported as a
    // refusal; any other value passes silently.
    const auto onRemoveQueenCandidate = [](const Value &isRemoved) {
        if (isRemoved == Value(false))
            noAdmin();
    };
    QX::app().connector().call("removeQueenCandidate", onRemoveQueenCandidate, userId, ofKingElection);
}

void MenuRequests::addInvite(const QString &userId)
{
    // Codes 8 and 9 lead to the same guest handler, here and in inviteLegion.
    const Handler onAddInvite{
        {1, text("user_logged_out_of_chat"_key)},
        {{8, 9}, guest},
    };
    QX::app().connector().call("addInvite", onAddInvite, userId);
}

void MenuRequests::removeInvite(const QString &userId)
{
    // No reply to this request is shown to the user, not even a refusal.
    QX::app().connector().call("removeInvite", ignore, userId);
}

void MenuRequests::inviteLegion(const QString &userId)
{
    const Handler onInviteLegion{
        {1, text("you_have_no_studio"_key)},
        {2, text("you_are_not_a_studio_owner"_key)},
        {3, text("user_has_already_entered_in_another_studio"_key)},
        {{8, 9}, guest},
    };
    QX::app().connector().call("inviteLegion", onInviteLegion, userId);
}
