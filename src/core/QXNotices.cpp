// What the application tells the user: the titles of the connection screen, the shared popups and system lines.

#include "chat/QXChat.h"
#include "chat/QXChatMessage.h"
#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/connect/QXLayoutConnect.h"
#include "core/guest/PopUpStopToGuest.h"
#include "core/user/QXUserMe.h"
#include "economy/real/PopUpNoReals.h"
#include "platform/LocaleIDs.h"
#include "ui/popup/PopUpNoMoney.h"
#include "ui/popup/PopUpSystem.h"
#include "ui/popup/QXPopuper.h"
#include "utils/Str.h"

// The only one of these screens that is marked as connecting; the others report an outcome.
void QX::setConnectState()
{
    showConnectScreen(u"Подключаюсь к серверу...", u"Connecting to server...", true);
}

void QX::setErrorVersionState()
{
    showConnectScreen(u"Идет обновление приложения, попробуйте обновить страничку через пару минут.",
                      u"Application is updating now, please try to refresh a page later.");
}

void QX::setBanClient()
{
    showConnectScreen(u"Вы забанены в данном чате", u"You are banned in this chat.");
}

void QX::setBlockClient()
{
    showConnectScreen(u"Приложение открыто в другом окне", u"Application is running in other window...");
}

void QX::setBanState()
{
    showConnectScreen(u"Похоже, у вас какие-то проблемы с интернетом, попробуйте зайти позже.",
                      u"It seems you have connection problem. Try again later.");
}

void QX::setNoAuth()
{
    showConnectScreen(u"Авторизуйтесь на сайте.", u"Please, authorize at site.");
}

void QX::showConnectScreen(QStringView russianTitle, QStringView englishTitle, bool isConnecting)
{
    // The preloader's default language decides, not the current locale chain. Every language other
    // than Russian gets the English title.
    const bool isRussian = m_preloaderConfig->langDefaultCode == LocaleIDs::RU;
    m_connectLayout->setTitle((isRussian ? russianTitle : englishTitle).toString());
    m_connectLayout->setIsConnecting(isConnecting);
    // The state comes last, so the title and the connecting mark are already right when the screen
    // appears. If it is already up, only those two change.
    setState(Connect);
}

void QX::showSystemPopUp(const QString &text)
{
    m_popuper->open<PopUpSystem>(text);
}

void QX::showNoMoney(const QString &text)
{
    // An empty text selects the standard phrase, which is how callers without a message of their
    // own use it.
    m_popuper->open<PopUpNoMoney>(text.isEmpty() ? Str::direct("not_enough_coins"_key) : text);
}

void QX::showNoReal()
{
    m_popuper->open<PopUpNoReals>();
}

void QX::showGuest()
{
    m_popuper->open<PopUpStopToGuest>();
}

void QX::showNoAdmin()
{
    showSystemPopUp(Str::direct("you_are_not_admin"_key));
}

void QX::showClone()
{
    showSystemPopUp(Str::direct("clones_cant_vote"_key));
}

void QX::addSystemMessage(const QString &text, QXUserPtr from, QXUserPtr to, std::shared_ptr<PetModel> pet)
{
    // Without a current room the line is dropped, not kept for the next room.
    if (!m_chat->currentRoom())
        return;
    // The fallback is the user at the time of the call, as replaceMe() may install another object
    // later. A missing receiver or pet simply stays unset.
    QXChatMessage message(from ? std::move(from) : m_me, text, QXChatMessage::MSG_SYSTEM);
    message.to = std::move(to);
    message.pet = std::move(pet);
    m_chat->addToCurrentRoom(message);
    // Scrolling follows the adding, so that the area goes down to the new line.
    m_chat->render().area().goDown();
}
