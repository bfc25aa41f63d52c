#pragma once

#include "chat/menu/QXChatUserMenu.h"

#include <QPoint>
#include <QSizeF>

/// The layer of the action menu on a user. It holds one menu at most.
class QXMenuShower : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    OBSERVABLE_SHARED(QXChatUserMenu, currentMenu, setCurrentMenu)
    Q_PROPERTY(int verticalMargin READ verticalMargin CONSTANT)

public:
    QXMenuShower();

    /// Replaces the open menu with one on a copy of the user, at the pointer.
    Q_INVOKABLE void show(QXUser *user);
    Q_INVOKABLE void hide() { setCurrentMenu(nullptr); }

    /// What a tap on a channel's preview does: clears the way and asks to watch the channel.
    Q_INVOKABLE void play(const QString &channelId);

    /// How far a menu stays from the top and the bottom of the layer.
    static constexpr int verticalMargin() { return 30; }
    /// The corner of a menu that is centred on the pointer as far as the layer allows.
    Q_INVOKABLE static QPoint place(QPointF pointer, QSizeF menu, QSizeF layer);
};
