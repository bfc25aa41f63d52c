#pragma once

#include "core/user/QXUser.h"
#include "platform/Clock.h"

/// A small button that floats over the chat and leads to the actions on one user.
class QXChatUserAnchor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chat panel")
    OBSERVABLE_SHARED(QXUser, currentUser, setCurrentUser)
    OBSERVABLE(bool, isNeedShow, setIsNeedShow)
    /// The pointer is over the button, which keeps it in sight.
    OBSERVABLE(bool, isFixed, setIsFixed)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)

public:
    explicit QXChatUserAnchor(QObject *parent = nullptr);

    bool visible() const { return isNeedShow() || isFixed(); }

    void show(QXUserPtr user);
    void hide() { setIsNeedShow(false); }
    /// Leaves the pointer the time to get from the chat's text to the button.
    Q_INVOKABLE void hideSoon();
    Q_INVOKABLE void tap();

Q_SIGNALS:
    void visibleChanged();

private:
    TimerHandle m_hideTimer;
};
