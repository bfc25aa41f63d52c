#pragma once

/// The two ways to open a popup about a user: it is told whom before it is shown.

#include "core/QX.h"
#include "core/user/QXUser.h"
#include "ui/popup/QXPopuper.h"

template <typename Popup>
void showWithUser(const QXUserPtr &user)
{
    const auto popup = makeShared<Popup>();
    popup->setUser(user);
    QX::app().popuper().show(popup);
}

/// A popup that is given no title keeps its own.
template <typename Popup>
void showWithUserId(const QXUserPtr &user, const QString &title = {})
{
    const auto popup = makeShared<Popup>();
    popup->setUserId(user->id());
    if (!title.isNull())
        popup->setTitle(title);
    QX::app().popuper().show(popup);
}
