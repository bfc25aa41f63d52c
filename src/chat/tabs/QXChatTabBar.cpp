/*
 * Keeps the tabs of the open rooms, found by room id, and one selection. Changes of the selection
 * pass through select(), which also tells the chat which room to show. The selection is held apart
 * from the row: removeRoom() leaves it alone, and autoSelect() is what moves it to another tab. A
 * message goes to the room with its id, and only a line that yields a paragraph there can scroll
 * the view or set the tab flashing.
 */
#include "chat/tabs/QXChatTabBar.h"

#include "chat/ChatRoomBuffer.h"
#include "chat/QXChat.h"
#include "chat/QXChatMessage.h"
#include "chat/QXChatRoom.h"
#include "chat/QXChatRoomId.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/user/QXUser.h"
#include "platform/Shared.h"

#include <algorithm>

QXChatTabBar::QXChatTabBar(QXChat &chat)
    : QObject(&chat)
    , m_chat(chat)
{
}

std::shared_ptr<QXChatRoom> QXChatTabBar::getRoomById(const QString &roomId) const
{
    const auto tab = tabOf(roomId);
    return tab ? tab->room() : nullptr;
}

void QXChatTabBar::addRoom(std::shared_ptr<QXChatRoom> room)
{
    const QString roomId = room->id();
    // A room that is already open is replaced. The selection survives the removal, so isSelected()
    // below still holds for the id and the new tab takes it over.
    removeRoom(roomId);

    const auto tab = makeShared<QXChatTab>(std::move(room));
    const bool standsFirst = roomId == QXChatRoomId::GENERAL || roomId == QXChatRoomId::BAN;
    // Both of the rooms that stand first go in at 0, so the one added last is leftmost.
    m_tabs.insert(standsFirst ? 0 : m_tabs.count(), tab);

    if (roomId == QX::app().config().transKey() || (standsFirst && !m_selected) || isSelected(roomId))
        select(tab);
    m_chat.render().area().goDown();
}

void QXChatTabBar::removeRoom(const QString &roomId)
{
    const auto tab = m_tabs.removeAt(indexOf(roomId));
    if (!tab)
        return;
    QX::app().chatRoomBuffer().addRoom(tab->room());
    tab->flasher().stop();
    m_chat.render().area().goDown();
}

void QXChatTabBar::clear()
{
    select(nullptr);
    m_tabs.clear();
    QX::app().chatRoomBuffer().clear();
}

void QXChatTabBar::autoSelect(const QString &roomId)
{
    // Nothing to do while another room is selected. Otherwise the leftmost other tab is taken:
    // with A, B and C open and B closing, that is A.
    if (m_selected && !isSelected(roomId))
        return;
    const auto other = std::ranges::find_if(tabs(), [&](const auto &tab) { return tab->room()->id() != roomId; });
    select(other == tabs().end() ? nullptr : *other);
}

void QXChatTabBar::selectTabById(const QString &roomId)
{
    if (const auto tab = tabOf(roomId))
        select(tab);
}

void QXChatTabBar::tap(QXChatTab *tab)
{
    selectTabById(tab->room()->id());
    // Done even when the tab was selected already, since select() then returns at once.
    m_chat.setIsHide(false);
}

RichParagraphPtr QXChatTabBar::addMessage(const QString &roomId, const QXChatMessage &message)
{
    const auto tab = tabOf(roomId);
    RichParagraphPtr paragraph = tab ? tab->room()->addMessage(message) : nullptr;
    if (!paragraph)
        return nullptr;

    if (tab != m_selected && roomId != QXChatRoomId::GENERAL && message.type != QXChatMessage::BIG)
        tab->flasher().start();
    if (const QXChatRoom *shown = m_chat.currentRoom(); shown && shown->id() == roomId)
        m_chat.render().area().goDown();
    return paragraph;
}

void QXChatTabBar::removeMessage(const QString &paragraphId, const QXUser &byUser)
{
    for (const auto &tab : tabs())
        tab->room()->removeMessage(paragraphId, byUser);
}

void QXChatTabBar::renameTab(const QString &roomId, const QString &nick)
{
    if (const auto room = getRoomById(roomId))
        room->setTitle(nick);
}

void QXChatTabBar::renameUser(const QString &userId, const QString &nick)
{
    for (const auto &tab : tabs()) {
        if (const auto user = tab->room()->users().value(userId))
            user->setNick(nick);
    }
}

void QXChatTabBar::updateChatCount(const QString &roomId, int count)
{
    if (const auto room = getRoomById(roomId))
        room->setCount(count);
}

int QXChatTabBar::indexOf(const QString &roomId) const
{
    return m_tabs.indexOf([&](const QXChatTab &tab) { return tab.room()->id() == roomId; });
}

std::shared_ptr<QXChatTab> QXChatTabBar::tabOf(const QString &roomId) const
{
    const int index = indexOf(roomId);
    return index < 0 ? nullptr : m_tabs.at(index);
}

bool QXChatTabBar::isSelected(const QString &roomId) const
{
    return m_selected && m_selected->room()->id() == roomId;
}

void QXChatTabBar::select(std::shared_ptr<QXChatTab> tab)
{
    // Tabs are compared, not ids, so a new tab for the same room passes and its room is handed to
    // the chat.
    if (tab == m_selected)
        return;
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = std::move(tab);
    // With no tab the chat is told nothing, so clearing the selection does not by itself change
    // the room in view.
    if (!m_selected)
        return;
    m_selected->setSelected(true);
    m_selected->flasher().stop();
    m_chat.selectRoom(m_selected->room());
}

#include "moc_QXChatTabBar.cpp"
