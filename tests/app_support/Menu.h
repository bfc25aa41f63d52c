#pragma once

#include "chat/menu/QXMenuShower.h"
#include "core/QX.h"
#include "support/Testing.h"

/// Chooses the row of that title in the open action menu. The row must be on show, and must close the menu.
inline void chooseInMenu(const TextKey &title)
{
    const std::shared_ptr<QXChatUserMenu> menu = QX::app().menuShower().currentMenu();
    ASSERT_TRUE(menu);
    for (const QXChatUserMenu::Rows *rows : {&menu->items(), &menu->fixedRows()}) {
        const int position = rows->indexOf([&](const auto &row) { return row.showed() && row.titleKey() == title; });
        if (position >= 0)
            Q_EMIT rows->at(position)->clicked();
    }
    EXPECT_FALSE(QX::app().menuShower().currentMenu()) << "No row closed the menu: " << title.name().toStdString();
}

/// The same in a menu that is opened on the user first.
inline void chooseInMenu(const QXUserPtr &user, const TextKey &title)
{
    QX::app().menuShower().show(user.get());
    chooseInMenu(title);
}
