/*
 * Keeps one room's members and latest lines in step with the server's records. A room record
 * enters through createFromFMS, which passes the unseen history to addFromHistory and from there
 * to addMessage, the step that counts quiz questions, checks who may see the line and puts it into
 * the flow. The time of the last line, kept there, decides which history still counts as new.
 * Copies of the user's own lines are remembered beside the flow until the history brings the
 * server's version. Member records all go through importUser, and the callers announce the result
 * by signal.
 */
#include "chat/QXChatRoom.h"

#include "chat/ChatRoomBuffer.h"
#include "chat/QXChatMessage.h"
#include "chat/rendering/ChatColors.h"
#include "chat/rendering/TimeSpanElement.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "utils/Str.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;

namespace {

// The message's own tests come first, so administrators' rights matter only for a private line
// between two other users.
bool maySee(const QXChatMessage &message)
{
    return !message.isPriv || message.isToMe() || message.isFromMe() || QX::app().me().admin();
}

// The rights are looked up once, as the line is added, so a line already drawn keeps or lacks its
// link when they change later. Private lines and the user's own lines get none, even for an
// administrator.
bool mayDelete(const QXChatMessage &message)
{
    const QX &app = QX::app();
    const QString myId = app.me().id();
    const bool hasRight = app.me().admin() || app.isSherif(myId) || app.isPermModerator(myId);
    return hasRight && !message.isFromMe() && !message.isPriv
           && (message.type == QXChatMessage::NORMAL || message.type == QXChatMessage::BIG);
}

RichLink deleteLink(const QString &roomId, const QString &paragraphId)
{
    // The flag is shared, so that copies of this handler see the same request. The link holds ids
    // only and does not depend on the room staying alive. A refusal with 1 or 2 leaves the flag
    // set.
    auto requestOnce = [roomId, paragraphId, isRequested = std::make_shared<bool>(false)] {
        if (*isRequested)
            return;
        // A request that cannot leave, or whose reply is lost, leaves the link to be tapped again.
        const auto tapAgain = [isRequested] { *isRequested = false; };
        const bool isSent = QX::app().connector().call(
            "removeMessage",
            {{1, reply::noAdmin}, {2, reply::text("remove_message_error"_key)}, {reply::lost, tapAgain}}, roomId,
            paragraphId);
        *isRequested = isSent;
    };
    // Held to the line's last word, so that it never wraps onto a line of its own.
    return {{{u"\u00A0\u02DF"_s, ChatColors::link}}, std::move(requestOnce)};
}

bool isAction(const RichElement &element)
{
    const auto *link = std::get_if<RichLink>(&element);
    return link && link->onTap;
}

} // namespace

QXChatRoom::QXChatRoom(QString id, const QString &title)
    : m_id(std::move(id))
{
    setTitle(title);
}

std::shared_ptr<QXChatRoom> QXChatRoom::createFromFMS(const Value &record, const Value &users)
{
    auto room = QX::app().chatRoomBuffer().getRoom(record["id"].toText(), WordUtils::label(record["title"].toText()));
    room->setCount(record["clientsCount"].toInt());
    for (const Value &line : record["history"].values()) {
        // A line without a usable time is an empty optional, which compares below any number and
        // is skipped. The last time is read afresh for every line, since addMessage moves it: with
        // 5000 reached, a line of 5000 is passed over and one of 5001 is added.
        if (QXChatMessage::timeOf(line) > room->lastTime())
            room->addFromHistory(line);
    }
    room->addUsersFromFMS(users);
    return room;
}

void QXChatRoom::addFromHistory(const Value &line)
{
    const QXChatMessage message = QXChatMessage::createFromFMS(line);
    // The search uses the record's raw text, because the message built from it has lost its line
    // breaks and unusual spaces and might no longer equal what was sent.
    const auto copy = std::ranges::find(m_localCopies, line["text"].toText(), &LocalCopy::sentText);
    if (message.isFromMe() && copy != m_localCopies.end()) {
        m_flow.remove(copy->paragraph.lock());
        // One history line retires one copy, so a text sent twice needs two history lines to clear
        // both.
        m_localCopies.erase(copy);
    }
    addMessage(message);
}

void QXChatRoom::noteLocalCopy(const RichParagraphPtr &paragraph, const QString &sentText)
{
    m_localCopies.prepend({paragraph, sentText});
    // Lines that have left the flow are held weakly and expire, which keeps this list from growing
    // without end. A null paragraph, as addMessage returns for a hidden line, counts as expired
    // and goes at once.
    m_localCopies.removeIf([](const LocalCopy &copy) { return copy.paragraph.expired(); });
}

void QXChatRoom::addUsersFromFMS(const Value &users)
{
    m_users.clear();
    // The server's list may be longer than the room accepts, so no more than maxUsers places are
    // set aside.
    m_users.reserve(std::min(users.size(), maxUsers));
    for (const Value &record : users.values())
        importUser(record);
    // One signal stands for the whole list; userAdded is not sent for its members.
    Q_EMIT usersReplaced();
}

void QXChatRoom::addUserFromFMS(const Value &record)
{
    if (const auto user = importUser(record))
        Q_EMIT userAdded(user);
}

QXUserPtr QXChatRoom::importUser(const Value &record)
{
    const QString userId = record["id"].toText();
    if (!record.isRecord() || QX::app().isMe(userId))
        return nullptr;
    // This comes before the limit, so that a full room still updates the members it has. The known
    // user object is changed in place, and null tells the caller that nobody was added.
    if (const auto known = m_users.value(userId)) {
        known->importFromFMS(record);
        return nullptr;
    }
    if (m_users.size() >= maxUsers)
        return nullptr;
    return *m_users.insert(userId, QXUser::createFromFMS(record));
}

void QXChatRoom::removeUser(const QString &userId)
{
    if (const auto user = m_users.take(userId))
        Q_EMIT userRemoved(user);
}

RichParagraphPtr QXChatRoom::addMessage(const QXChatMessage &message)
{
    // A line without a time keeps the previous one, so the server's version of the user's own line
    // can still pass as new in a later history. This and the quiz count come before the visibility
    // check, because hidden lines count too.
    m_lastTime = message.time.value_or(m_lastTime);
    if (message.type == QXChatMessage::MSG_VICTORINA_QUEST)
        setQuestCount(questCount() + 1);
    else if (message.type == QXChatMessage::MSG_VICTORINA_WIN)
        setQuestCount(questCount() - 1);

    if (!maySee(message))
        return nullptr;

    RichParagraph paragraph = getParagraphFromMessage(message, message.isPriv);
    if (mayDelete(message))
        paragraph.addAction(deleteLink(m_id, paragraph.id));

    // Room is made before the new line goes in: at 100 lines the oldest leaves and the flow is
    // back at 100.
    if (m_flow.paragraphs().size() == maxLines)
        m_flow.remove(m_flow.paragraphs().front());
    return m_flow.append(std::move(paragraph));
}

bool QXChatRoom::isExistMessage(const QString &paragraphId) const
{
    return m_flow.find(paragraphId) != nullptr;
}

void QXChatRoom::removeMessage(const QString &paragraphId, const QXUser &byUser)
{
    const RichParagraphPtr removed = m_flow.find(paragraphId);
    if (!removed)
        return;

    // The sender's nick stays; a line that is drawn empty has nothing, or only its delete link.
    RichParagraph notice;
    if (!removed->elements().empty() && !isAction(removed->elements().front()))
        notice.add(removed->elements().front());
    notice.addSpan(u' ' + Str::getBase("message_is_removed"_key) + u' ', ChatColors::system);
    addNick(notice, byUser);
    m_flow.replace(removed, std::move(notice));
}

void QXChatRoom::onShow()
{
    // The loop runs over a copy, since replacing a paragraph changes the flow's own list.
    const std::deque<RichParagraphPtr> paragraphs = m_flow.paragraphs();
    for (const RichParagraphPtr &paragraph : paragraphs) {
        if (std::optional<RichParagraph> updated = TimeSpanElement::updateAll(*paragraph))
            m_flow.replace(paragraph, std::move(*updated));
    }
}

#include "moc_QXChatRoom.cpp"
