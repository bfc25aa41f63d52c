#pragma once

#include "chat/panel/QXChatRenderLayout.h"
#include "chat/tabs/QXChatTabBar.h"
#include "chat/users/QXChatUserAnchor.h"

/// The chat panel under the video, and the way by which the rest of the client reaches the open rooms and the room
/// shown. It lives for the whole run.
class QXChat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main layout")
    Q_PROPERTY(QXChatTabBar *bar READ barForView CONSTANT)
    Q_PROPERTY(QXChatRenderLayout *render READ renderForView CONSTANT)
    Q_PROPERTY(QXChatUserAnchor *userAnchor READ userAnchorForView CONSTANT)

    /// The panel is collapsed.
    OBSERVABLE(bool, isHide, setIsHide)

public:
    QXChat();

    QXChatTabBar &bar() { return m_bar; }
    QXChatRenderLayout &render() { return m_render; }
    QXChatUserAnchor &userAnchor() { return m_userAnchor; }
    /// The room shown; null until a tab has been selected.
    QXChatRoom *currentRoom() const { return m_render.currentRoom().get(); }

    void addRoom(std::shared_ptr<QXChatRoom> room) { m_bar.addRoom(std::move(room)); }
    void removeRoom(const QString &roomId) { m_bar.removeRoom(roomId); }
    bool isRoom(const QString &roomId) const { return getRoom(roomId) != nullptr; }
    std::shared_ptr<QXChatRoom> getRoom(const QString &roomId) const { return m_bar.getRoomById(roomId); }

    /// Shows the room and expands the panel.
    void selectRoom(const std::shared_ptr<QXChatRoom> &room);

    /// Adds the line to the room shown, if that still has its tab, and scrolls to it.
    void addMessage(const QXChatMessage &message);
    /// Adds the line to the room shown, with or without a tab, and does not ask for a scroll.
    void addToCurrentRoom(const QXChatMessage &message) const;

private:
    QXChatTabBar *barForView() { return &m_bar; }
    QXChatRenderLayout *renderForView() { return &m_render; }
    QXChatUserAnchor *userAnchorForView() { return &m_userAnchor; }

    QXChatRenderLayout m_render{this};
    QXChatTabBar m_bar{*this};
    QXChatUserAnchor m_userAnchor{this};
};
