#include "chat/menu/QXMenuShower.h"

#include "core/QX.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/popup/QXPopuper.h"

namespace {

int centred(double pointer, double length, double first, double last)
{
    if (pointer + length / 2 > last)
        return int(last - length);
    return int(std::max(pointer - length / 2, first));
}

} // namespace

QXMenuShower::QXMenuShower()
{
    // These keys change the screen, over which the menu would otherwise stay. Back is the application's: it closes
    // the menu alone, and would find it already gone if the menu went first.
    connect(&Platform::current().device(), &Device::keyPressed, this, [this](Device::Key key) {
        if (key != Device::Key::Search && key != Device::Key::Back)
            hide();
    });
}

void QXMenuShower::show(QXUser *user)
{
    hide();
    if (!user)
        return;
    const auto menu = makeShared<QXChatUserMenu>(*user);
    connect(menu.get(), &QXChatUserMenu::used, this, &QXMenuShower::hide);
    setCurrentMenu(menu);
    menu->refresh();
}

void QXMenuShower::play(const QString &channelId)
{
    if (channelId.isEmpty())
        return;
    QX::app().popuper().hide();
    hide();
    QX::app().play(channelId);
}

QPoint QXMenuShower::place(QPointF pointer, QSizeF menu, QSizeF layer)
{
    return {centred(pointer.x(), menu.width(), 0, layer.width()),
            centred(pointer.y(), menu.height(), verticalMargin(), layer.height() - verticalMargin())};
}

#include "moc_QXMenuShower.cpp"
