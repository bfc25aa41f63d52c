/*
 * Works out the price and the limits of a nick from the rights of the signed-in user and of the
 * user to be renamed, and sends the new nick. The values are computed anew at each read, and one
 * signal, rightsChanged, tells the view to read them again. The popup needs its user before send
 * is called.
 */
#include "chat/nick/QXPopUpChangeNick.h"

#include "chat/nick/NickChange.h"
#include "chat/nick/NickRules.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/user/QXUserMe.h"

namespace {

bool mayHaveFancyNick(const QString &userId)
{
    return QX::app().isQueen(userId) || QX::app().isSherif(userId);
}

} // namespace

QXPopUpChangeNick::QXPopUpChangeNick()
{
    // The three properties share rightsChanged, so whatever they are computed from has to be
    // connected here, or the view would keep an old value.
    QX &app = QX::app();
    connect(this, &QXPopUpChangeNick::userChanged, this, &QXPopUpChangeNick::rightsChanged);
    connect(&app, &QX::moderatorsChanged, this, &QXPopUpChangeNick::rightsChanged);
    connect(&app.config(), &QXConfig::queenIdChanged, this, &QXPopUpChangeNick::rightsChanged);
    connect(&app.config(), &QXConfig::kingIdChanged, this, &QXPopUpChangeNick::rightsChanged);
    connect(&app.me(), &QXUser::adminChanged, this, &QXPopUpChangeNick::rightsChanged);
    connect(&app.me(), &QXUserMe::changeNickPriceChanged, this, &QXPopUpChangeNick::rightsChanged);
}

QString QXPopUpChangeNick::getTitle(const QString &userId)
{
    return Str::getBase(QX::app().isMe(userId) ? "write_your_new_nickname"_key : "change_your_nickname"_key);
}

int QXPopUpChangeNick::getPrice(int price) const
{
    const QX &app = QX::app();
    if (app.me().admin())
        return 0;
    // Before the popup has a user, the change is priced as one of the signed-in user's own nick.
    const bool isForAnother = user() && !app.isMe(user()->id());
    return app.isModerator(app.me().id()) && isForAnother ? NickRules::imposedPrice : price;
}

QString QXPopUpChangeNick::getRestrict(const QString &userId)
{
    return NickRules::alphabet(mayHaveFancyNick(userId)).toString();
}

int QXPopUpChangeNick::getMaxChar(const QString &userId)
{
    return NickRules::maxLength(mayHaveFancyNick(userId));
}

int QXPopUpChangeNick::price() const
{
    return getPrice(QX::app().me().changeNickPrice());
}

QString QXPopUpChangeNick::nickAlphabet() const
{
    return user() ? getRestrict(user()->id()) : QString();
}

int QXPopUpChangeNick::nickMaxLength() const
{
    return user() ? getMaxChar(user()->id()) : 0;
}

void QXPopUpChangeNick::send(const QString &nick)
{
    const QX &app = QX::app();
    reply::Handler onReply = NickChange::showRefusal(reply::closes(this));
    // Administrators impose even their own nick, while a sheriff who renames themselves takes the
    // path of buying.
    if (app.me().admin() || (app.isSherif(app.me().id()) && !app.isMe(user()->id())))
        NickChange::impose(nick, user()->id(), std::move(onReply));
    else
        NickChange::buy(nick, std::move(onReply));
}

#include "moc_QXPopUpChangeNick.cpp"
