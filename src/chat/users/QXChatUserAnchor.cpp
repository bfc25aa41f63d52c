/*
 * Shows the button for a user, hides it after a short delay, and on a tap opens the popup for
 * anonymous users or the user menu. Both flags behind visible() feed visibleChanged, so the view
 * follows either.
 */
#include "chat/users/QXChatUserAnchor.h"

#include "chat/menu/QXMenuShower.h"
#include "chat/menu/UserPopups.h"
#include "core/QX.h"
#include "platform/Platform.h"
#include "profile/info/PopUpShowAnonim.h"

using namespace std::chrono_literals;

namespace {
constexpr auto hideDelay = 100ms;
}

QXChatUserAnchor::QXChatUserAnchor(QObject *parent)
    : QObject(parent)
{
    connect(this, &QXChatUserAnchor::isNeedShowChanged, this, &QXChatUserAnchor::visibleChanged);
    connect(this, &QXChatUserAnchor::isFixedChanged, this, &QXChatUserAnchor::visibleChanged);
}

void QXChatUserAnchor::show(QXUserPtr user)
{
    // A hide still pending from hideSoon() would otherwise take away the button just shown.
    m_hideTimer.stop();
    setCurrentUser(std::move(user));
    setIsNeedShow(true);
}

void QXChatUserAnchor::hideSoon()
{
    m_hideTimer = Platform::current().clock().after(hideDelay, [this] { hide(); });
}

void QXChatUserAnchor::tap()
{
    if (const QXUserPtr &user = currentUser(); user && user->isAnonim())
        showWithUser<PopUpShowAnonim>(user);
    else if (user)
        QX::app().menuShower().show(user.get());
    // Clears isNeedShow alone, so the button stays visible while isFixed is set.
    hide();
}

#include "moc_QXChatUserAnchor.cpp"
