/*
 * Carries out the actions of the profile's first page and tells its nick field what it may take.
 * The limits are not stored: they are worked out from the user's id and whether that id is the
 * queen's, and crownChanged makes the bindings read them again. Most actions hand over to another
 * part of the program, such as NickChange, the popuper or the device's browser.
 */
#include "profile/info/PageMeUserInfo.h"

#include "chat/menu/QXMenuShower.h"
#include "chat/nick/NickChange.h"
#include "chat/nick/NickRules.h"
#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "profile/info/PopUpBuyVIP.h"
#include "ui/popup/QXPopuper.h"

using namespace Qt::StringLiterals;

PageMeUserInfo::PageMeUserInfo()
{
    const QXConfig &config = QX::app().config();
    // Each of these ids can change what the nick properties return, or whose crown is meant. Qt
    // drops the connections when the page is destroyed, so nothing has to be disconnected by hand.
    connect(&config, &QXConfig::queenIdChanged, this, &PageMeUserInfo::crownChanged);
    connect(&config, &QXConfig::kingIdChanged, this, &PageMeUserInfo::crownChanged);
    connect(&QX::app().me(), &QXUser::idChanged, this, &PageMeUserInfo::crownChanged);
}

void PageMeUserInfo::buyNick(const QString &nick)
{
    // Only the reply code for a bought nick is handled here; showRefusal adds to this handler what
    // is shown for a refusal.
    const reply::Handler onAccepted{{NickRules::Bought, reply::text("nickname_has_changed"_key)}};
    NickChange::buy(nick, NickChange::showRefusal(onAccepted));
}

QString PageMeUserInfo::getRestrict(const QString &userId)
{
    // The answer depends on the given user, not on the signed-in one. nickAlphabet passes the
    // signed-in user's own id.
    return NickRules::alphabet(QX::app().isQueen(userId)).toString();
}

int PageMeUserInfo::getMaxChar(const QString &userId)
{
    return NickRules::maxLength(QX::app().isQueen(userId));
}

QString PageMeUserInfo::nickAlphabet()
{
    return getRestrict(QX::app().me().id());
}

int PageMeUserInfo::nickMaxLength()
{
    return getMaxChar(QX::app().me().id());
}

void PageMeUserInfo::chooseSex(bool female)
{
    QXUserMe &me = QX::app().me();
    // No reply is handled, so a request that has left is taken as enough to change the sex
    // locally.
    const bool isSent = QX::app().connector().call("setSex", {}, female);
    if (isSent)
        me.setSex(female);
    else
        Q_EMIT me.sexChanged(); // puts back the radio button that the tap moved
}

void PageMeUserInfo::openProfileEditor()
{
    const QX &app = QX::app();
    // The session id goes through the form encoding, so that a character such as "&" in it can't
    // break up the query.
    const QString query = QString::fromLatin1(Http::encode({{u"session_id"_s, app.config().sessionId()}}));
    Platform::current().device().openAddress(QUrl(app.preloaderConfig().dorveskSiteUrl + u"lk/edit?"_s + query));
}

void PageMeUserInfo::showVIP()
{
    QX::app().popuper().open<PopUpBuyVIP>();
}

void PageMeUserInfo::onClickAvatar()
{
    QX::app().menuShower().play(QX::app().me().id());
}

#include "moc_PageMeUserInfo.cpp"
