#pragma once

#include "core/user/QXUser.h"
#include "rtmp/Value.h"
#include "ui/popup/QXPopup.h"

/// Tells that complaints have cost a moderator the post.
class PopUpModeratorRemoveByRec : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)

public:
    PopUpModeratorRemoveByRec()
        : m_user(QXUser::createFromFMS({}))
    {
    }
};
