/*
 * Carries out the menu's entries: each hands over to another popup, view or the device, and all
 * but exit() also hide the menu.
 */
#include "tv/shell/PopUpMainMenu.h"

#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "tv/program/PopUpTVProgram.h"
#include "ui/popup/QXPopuper.h"

#include <QUrl>

using namespace Qt::StringLiterals;

PopUpMainMenu::PopUpMainMenu()
{
    setTitle(u"Меню"_s);
}

void PopUpMainMenu::openProgram()
{
    hide();
    QX::app().popuper().open<PopUpTVProgram>();
}

void PopUpMainMenu::openGrid()
{
    QX::app().showSelectView();
    hide();
}

void PopUpMainMenu::openSupport()
{
    const QString site = QX::app().preloaderConfig().dorveskSiteUrl;
    // The path is joined on without a separator, so the site address has to end with a slash.
    Platform::current().device().openAddress(QUrl(site + u"mainpage/page/support?app=vq"_s));
    hide();
}

void PopUpMainMenu::exit()
{
    Platform::current().device().exit();
}

#include "moc_PopUpMainMenu.cpp"
