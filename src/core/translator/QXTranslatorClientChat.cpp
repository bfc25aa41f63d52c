// The server's callbacks about the chat, the mail and the friends.

#include "chat/QXChat.h"
#include "chat/QXChatMessage.h"
#include "core/QX.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXUserMe.h"
#include "profile/PopUpMeUserInfo.h"
#include "profile/friends/BoxFriends.h"
#include "profile/mail/BoxMails.h"
#include "tv/tvchannels/TVChannels.h"
#include "ui/popup/QXPopuper.h"
#include "utils/Str.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Announcements are spread over a minute, so that the viewers do not all rush to the channel at once.
constexpr auto showAnnouncementDelay = 100ms;
// Typed as milliseconds so that count() gives 60000 and not 1; startShow uses that number as the
// exclusive upper bound of its random delay.
constexpr std::chrono::milliseconds showAnnouncementSpread = 1min;

/// The one channel whose shows take tips.
constexpr QLatin1String tipsChannelId{"1000000"};

QXChat &chat()
{
    return QX::app().chat();
}

/// Null unless it is the current popup.
const PopUpMeUserInfo *ownProfile()
{
    return QX::app().popuper().current<PopUpMeUserInfo>();
}

/// Whether the line concerns the user so much that it goes to the room shown, whichever room it was sent to.
bool followsTheUser(const QXChatMessage &message)
{
    // A private line needs a recipient to qualify, while the three kinds of gift qualify when the
    // user gave or received them. All other types stay in the room they were sent to.
    switch (message.type) {
    case QXChatMessage::NORMAL:
        return message.isPriv && message.to;
    case QXChatMessage::PRESENT:
    case QXChatMessage::MSG_PRESENT_PET:
    case QXChatMessage::MSG_PRESENT_REALS:
        return message.isToMe() || message.isFromMe();
    default:
        return false;
    }
}

} // namespace

QXTranslatorClient::Callbacks QXTranslatorClient::chatCallbacks()
{
    return {
        {"addChatRoom", &Self::addChatRoom},   {"removeChatRoom", &Self::removeChatRoom},
        {"addMessage", &Self::addMessage},     {"removeMessage", &Self::removeMessage},
        {"chatUserIn", &Self::chatUserIn},     {"chatUserOut", &Self::chatUserOut},
        {"onChangeNick", &Self::onChangeNick}, {"friendLogIn", &Self::friendLogIn},
        {"startShow", &Self::startShow},       {"donateShow", &Self::donateShow},
        {"onSendReals", &Self::onSendReals},   {"unban", &Self::unban},
        {"unbanEnemy", &Self::unbanEnemy},     {"onAddMail", &Self::onAddMail},
        {"onRemoveMail", &Self::onRemoveMail}, {"addFriend", &Self::addFriend},
        {"removeFriend", &Self::removeFriend}, {"updateRealFriendsCount", &Self::updateRealFriendsCount},
    };
}

void QXTranslatorClient::addChatRoom(const Value &room, const Value &users)
{
    // A room without an id could never be found again, nor removed.
    if (room["id"].toText().isEmpty())
        return;
    // An open room of this id passes through the buffer of closed rooms, and so keeps its lines.
    chat().removeRoom(room["id"].toText());
    // The room is built anew from the record, with the users that came with it, rather than
    // updated in place.
    chat().addRoom(QXChatRoom::createFromFMS(room, users));
}

void QXTranslatorClient::removeChatRoom(const QString &roomId)
{
    // The selection is dealt with while the room is still in the chat; only then is the room
    // removed.
    chat().bar().autoSelect(roomId);
    chat().removeRoom(roomId);
}

void QXTranslatorClient::addMessage(const QString &roomId, const Value &record)
{
    const QXChatMessage message = QXChatMessage::createFromFMS(record);
    // Lines that carry a time also set the server clock again; those without one leave it alone.
    if (message.time)
        TimeUtils::setServerTime(*message.time);

    const QXChatRoom *shown = chat().currentRoom();
    // With room b shown, a private line sent to room a appears in b, and an ordinary line still
    // goes to a. When no room is shown, roomId is used for both.
    chat().bar().addMessage(shown && followsTheUser(message) ? shown->id() : roomId, message);
}

// The message id alone finds the line. The room id would not be enough, because addMessage may
// have put the line in the room shown instead. The remover is dereferenced, so it must not be
// null.
void QXTranslatorClient::removeMessage(const QString & /*roomId*/, const QString &messageId, const QXUserPtr &remover)
{
    chat().bar().removeMessage(messageId, *remover);
}

void QXTranslatorClient::chatUserIn(const QString &roomId, const Value &user, int count)
{
    // Only an open room has a user list to change. The count goes to the bar in any case, and it
    // is the server's number, not the length of that list. chatUserOut works the same way.
    if (const auto room = chat().getRoom(roomId))
        room->addUserFromFMS(user);
    chat().bar().updateChatCount(roomId, count);
}

void QXTranslatorClient::chatUserOut(const QString &roomId, const QString &userId, int count)
{
    if (const auto room = chat().getRoom(roomId))
        room->removeUser(userId);
    chat().bar().updateChatCount(roomId, count);
}

void QXTranslatorClient::onChangeNick(const QString &userId, const QString &givenNick, int nickPrice)
{
    // Cut once at the start, so the profile, the tab and the user lists all get the same nick.
    const QString nick = WordUtils::bounded(givenNick, QXUser::maxNickLength);
    // The price of the next change matters only to the user whose nick it is; tabs and names in
    // the chat are renamed for everyone.
    if (QX::app().isMe(userId)) {
        QX::app().me().confirmNick(nick);
        QX::app().me().setChangeNickPrice(nickPrice);
    }
    chat().bar().renameTab(userId, nick);
    chat().bar().renameUser(userId, nick);
}

// Logins of users outside the friends list are passed over, so the list must be up to date for the
// line to appear.
void QXTranslatorClient::friendLogIn(const QXUserPtr &user)
{
    if (QX::app().me().friends().has(user->id()))
        QX::app().addSystemMessage(Str::direct("your_friend_enter_the_chat"_key), user);
}

void QXTranslatorClient::startShow(const QString &givenTitle, const QString &channelId)
{
    const QString showTitle = WordUtils::label(givenTitle);
    TVChannel *channel = QX::app().tvChannels().getChannel(channelId);
    if (!channel)
        return;
    // The title is kept for every known channel, and the check below limits just the announcement
    // to channels of the open level.
    channel->setShowTitle(showTitle);
    if (channel->level() != TVChannel::openLevel)
        return;

    // The bound is exclusive, so the whole delay runs from 100 to 60099 milliseconds.
    const std::chrono::milliseconds spread(QRandomGenerator::global()->bounded(qint64{showAnnouncementSpread.count()}));
    // The text is built now and moved into the timer, so a title that changes during the wait does
    // not alter this announcement. Passing both values to one arg call keeps a %2 inside the title
    // from being replaced.
    later(showAnnouncementDelay + spread, [text = u"Начинается \"%1\" на канале *c%2*"_s.arg(showTitle, channelId)] {
        QX::app().addSystemMessage(text);
    });
}

void QXTranslatorClient::donateShow(const QXUserPtr &user, double amount)
{
    if (const TVChannel *channel = QX::app().tvChannels().getChannel(tipsChannelId)) {
        // The from% mark has no digit, so arg leaves it in the text, and the user goes to
        // addSystemMessage separately. If the tips channel is not known, no line is shown.
        const QString text = u"from% поблагодарил \"%1\" на канале *c%2* и оставил %3 руб. на чай"_s;
        QX::app().addSystemMessage(text.arg(channel->showTitle(), tipsChannelId, Value(amount).toText()), user);
    }
}

// Builds the line locally instead of parsing a record. If the user is sender or recipient and a
// room is shown, it goes there; a gift between two others goes to the room with the recipient's
// id.
void QXTranslatorClient::onSendReals(int reals, const QXUserPtr &sender, const QXUserPtr &recipient)
{
    QXChatMessage message(sender, {}, QXChatMessage::MSG_PRESENT_REALS);
    message.to = recipient;
    message.options = Value::record({{"reals", reals}});
    if (chat().currentRoom() && followsTheUser(message))
        chat().addToCurrentRoom(message);
    else
        chat().bar().addMessage(recipient->id(), message);
}

void QXTranslatorClient::unban(const QXUserPtr &user)
{
    chat().addToCurrentRoom(QXChatMessage(user, Str::direct("youre_free_tell_thanks"_key), QXChatMessage::MSG_SYSTEM));
}

// Differs from unban in carrying a second user: the freed one is the sender of the line, and the
// liberator is put in its to field.
void QXTranslatorClient::unbanEnemy(const QXUserPtr &user, const QXUserPtr &liberator)
{
    QXChatMessage message(user, Str::direct("get_free_thanks_to"_key), QXChatMessage::MSG_SYSTEM);
    message.to = liberator;
    chat().addToCurrentRoom(message);
}

void QXTranslatorClient::onAddMail(const Value &mail, int mailCount, const QString &mailId)
{
    // The count is stored whether or not the profile is open. The mail itself is added only when
    // the own profile is the current popup and already has its mail box.
    QX::app().me().setMailCount(mailCount);
    if (const PopUpMeUserInfo *profile = ownProfile(); profile && profile->mails())
        profile->mails()->addMail(QXMailModel::createFromFMS(mail, mailId));
}

void QXTranslatorClient::onRemoveMail(const QString & /*mailId*/, int mailCount)
{
    QX::app().me().setMailCount(mailCount);
}

void QXTranslatorClient::addFriend(const Value &user)
{
    QXUserMe &me = QX::app().me();
    const QString userId = user["id"].toText();
    // The limit applies to new friends only: at rtmp::maxItems a known id is still updated with
    // the fresh record, and an unknown one is dropped. A record without an id is dropped too,
    // having no key to be stored under.
    if (!userId.isNull() && (me.friends().size() < rtmp::maxItems || me.friends().has(userId)))
        me.setFriends(me.friends().set(userId, user));
}

void QXTranslatorClient::removeFriend(const QString &userId)
{
    QXUserMe &me = QX::app().me();
    // The stored list changes first and does not depend on the profile; the visible box is updated
    // only if it exists.
    me.setFriends(me.friends().remove(userId));
    if (const PopUpMeUserInfo *profile = ownProfile(); profile && profile->friends())
        profile->friends()->removeFriend(userId);
}

void QXTranslatorClient::updateRealFriendsCount(int count)
{
    QX::app().me().setRealFriendsCount(count);
}
