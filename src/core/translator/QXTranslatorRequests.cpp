// The requests that the link makes on behalf of other features.

#include "chat/QXChat.h"
#include "chat/QXChatMessage.h"
#include "chat/smiles/ChatReplacer.h"
#include "community/ban/QXBanErrorCode.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "ui/popup/QXPopuper.h"
#include "utils/TimeUtils.h"

using namespace Qt::StringLiterals;
using namespace reply;

namespace {

// An addressee decides the shape of the record: toId and priv are set together, and without one
// isPriv is dropped. The text is stored after the chat replacer has changed it, so it can differ
// from what was typed.
Value messageRecord(const QString &typedText, const QXUserPtr &to, bool isPriv)
{
    const QX &app = QX::app();
    Value record = Value::record({{"text", app.chatReplacer().replace(typedText)}, {"fromId", app.me().id()}});
    if (to)
        record.set(u"toId"_s, to->id()).set(u"priv"_s, isPriv);
    return record;
}

void showRefusalOfMessage(const Value &result)
{
    const Handler refusals{
        {1, noCoinsFor("not_enough_coins_to_send_this_message"_key)},
        {21, guest},
        {23, noCoins},
    };
    refusals(result);
}

void onQuest(const Value &result)
{
    // The code row receives only result["error"], so the waiting time has to come from the outer
    // reply. Capturing that by reference holds because onError runs before onQuest returns.
    const auto tooSoon = [&result] {
        QX::app().showSystemPopUp(Str::getBase("you_can_reply_only_through"_key) + u' '
                                  + TimeUtils::getTimeStr(result["time"].toInt()));
    };
    const Handler onError{
        {1, tooSoon},
        {2, text("this_camera_ist_included"_key)},
        {3, text("you_cant_answer_questions_about_your_camera"_key)},
        {4, text("you_cant_answer_questions_until_ban"_key)},
        {5, text("dont_move_broadcast_to_porn_or_trash_your_reputation_less"_key)},
        {6, text("you_cant_move_broadcast_to_porn"_key)},
        {7, text("you_cant_move_broadcast_to_general"_key)},
        {20, text("cant_move_to_main_your_reputation_less"_key)},
        {{21, 22}, guest},
    };
    onError(result["error"]);
}

} // namespace

// Shows the line in the chat at once and takes it back if the server refuses it or it cannot be
// delivered. The return value tells whether the call left; ifLost runs only for a call that left
// and then lost its link.
bool QXTranslator::sendMessage(const QString &roomId, const QString &text, const QXUserPtr &to, bool isPriv,
                               const Outcome &ifLost)
{
    QX &app = QX::app();
    QXChatMessage message(app.me().shared_from_this(), text);
    message.to = to;
    message.isPriv = isPriv;
    message.effect = app.me().currentEffect();
    const RichParagraphPtr localCopy = app.chat().bar().addMessage(roomId, message);
    const Value record = messageRecord(text, to, isPriv);
    const auto ownRoom = app.chat().getRoom(roomId);
    // The room is given the replaced text, the same one that goes to the server, not the typed
    // one.
    if (ownRoom)
        ownRoom->noteLocalCopy(localCopy, record["text"].toText());

    // A reply with a "key" means the line was accepted, so the local copy stays. The room is held
    // weakly: a pending reply does not keep it alive, and once it is gone there is nothing to
    // remove.
    const auto onSendMessage = [localCopy, weakRoom = std::weak_ptr(ownRoom)](const Value &result) {
        if (result.has("key"))
            return;
        showRefusalOfMessage(result);
        if (const auto room = weakRoom.lock())
            room->flow().remove(localCopy);
    };
    // A line that cannot leave, or whose reply is lost, goes the way of one that the server turned down without a word.
    const auto onLoss = [onSendMessage, ifLost] {
        onSendMessage(Value());
        ifLost(Value());
    };
    // The number is used up only when the call leaves. With m_lastKey at 4 the message carries 5;
    // if the call fails, m_lastKey stays 4 and the next message carries 5 again.
    const bool isSent = call("sendMessage", {{always, onSendMessage}, {lost, onLoss}}, roomId, record, m_lastKey + 1);
    if (isSent)
        ++m_lastKey;
    else
        onSendMessage(Value());
    return isSent;
}

void QXTranslator::sendMessageToPolice(const QString &text, const QXUserPtr &to, bool isPriv)
{
    // Shares the refusals of an ordinary message, but adds no local copy and has no row for a lost
    // call.
    call("sendMessageToPolice", showRefusalOfMessage, messageRecord(text, to, isPriv));
}

void QXTranslator::ban(const QString &userId, QXBanType banType, bool anonim)
{
    const Handler onBan{
        {QXBanErrorCode::BANNED, text("this_user_banned_already"_key)},
        {QXBanErrorCode::NO_MONEY, noCoins},
        {QXBanErrorCode::ERROR_TYPE, text("sorry_an_error_happened"_key)},
        {QXBanErrorCode::IS_MY, text("cant_ban_yourself"_key)},
        {QXBanErrorCode::IS_ADMIN, text("cant_ban_admin"_key)},
        {QXBanErrorCode::YOU_BANNED, text("you_are_banned_and_cant_ban"_key)},
        {{8, 9}, guest},
        {10, text("ban_more_than_two_days_not_allowed"_key)},
        {12, text("member_is_not_in_chat_now"_key)},
    };
    if (const QXChatRoom *room = QX::app().chat().currentRoom()) {
        QXPopup *closing = QX::app().popuper().currentPopup();
        // The popup is looked up before closeCurrent() hides it, so that a lost call can bring the
        // same one back. comesBack() dereferences its argument at once, hence the check for null.
        // The ban table is nested under an always row, which passes it each reply to match against
        // its own codes.
        const Handler onBanOrLoss{{always, onBan}, {lost, closing ? comesBack(closing) : Outcome(ignore)}};
        const bool isSent = call("ban", onBanOrLoss, userId, static_cast<int>(banType), room->id(), anonim);
        // A ban that could not be sent leaves the popup open with the user's choices.
        if (!isSent)
            return;
    }
    closeCurrent();
}

void QXTranslator::addFriend(const QString &userId)
{
    call("addFriend", {{{8, 9}, guest}}, userId);
}

bool QXTranslator::removeFriend(const QString &userId, const Outcome &ifLost)
{
    // The result reports a call that could not leave, and ifLost one that left without getting a
    // reply, so a caller has to handle both.
    return call("removeFriend", {{lost, ifLost}}, userId);
}

void QXTranslator::needStopCamera()
{
    call("needStopCamera", ignore);
}

void QXTranslator::quest(int question, const QString &answer)
{
    call("quest", onQuest, question, answer);
}
