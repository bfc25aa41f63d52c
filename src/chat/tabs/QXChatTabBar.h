#pragma once

#include "chat/tabs/QXChatTab.h"
#include "ui/lists/SharedList.h"
#include "ui/richtext/RichParagraph.h"

class QXChat;
class QXUser;
struct QXChatMessage;

/// The row of tabs above the chat. It owns the open rooms, hands each line to its room and decides, through its
/// selection, which room the panel shows.
class QXChatTabBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chat panel")
    Q_PROPERTY(SharedListModel *tabs READ tabsForView CONSTANT)

public:
    explicit QXChatTabBar(QXChat &chat);

    /// From left to right.
    const std::vector<std::shared_ptr<QXChatTab>> &tabs() const { return m_tabs.rows(); }
    /// May be a tab that has been removed: its room stays in view until another is selected.
    QXChatTab *selectedTab() const { return m_selected.get(); }
    std::shared_ptr<QXChatRoom> getRoomById(const QString &roomId) const;

    void addRoom(std::shared_ptr<QXChatRoom> room);
    /// Puts the room into the buffer of closed rooms.
    void removeRoom(const QString &roomId);
    /// Drops all tabs and empties the buffer of closed rooms.
    void clear();

    /// Moves the selection away from a room that is about to close.
    void autoSelect(const QString &roomId);
    void selectTabById(const QString &roomId);
    Q_INVOKABLE void tap(QXChatTab *tab);

    /// Null when the room has no tab, or the signed-in user may not see the line.
    RichParagraphPtr addMessage(const QString &roomId, const QXChatMessage &message);
    /// Looks in every open room, since private lines and presents are moved between rooms.
    void removeMessage(const QString &paragraphId, const QXUser &byUser);

    void renameTab(const QString &roomId, const QString &nick);
    void renameUser(const QString &userId, const QString &nick);
    void updateChatCount(const QString &roomId, int count);

private:
    SharedListModel *tabsForView() { return &m_tabs; }
    int indexOf(const QString &roomId) const;
    std::shared_ptr<QXChatTab> tabOf(const QString &roomId) const;
    bool isSelected(const QString &roomId) const;
    void select(std::shared_ptr<QXChatTab> tab);

    QXChat &m_chat;
    SharedList<QXChatTab> m_tabs{this};
    std::shared_ptr<QXChatTab> m_selected;
};
