#include "chat/nick/QXPopUpChangeNick.h"

#include "chat/nick/NickChange.h"
#include "chat/nick/NickRules.h"
#include "core/QX.h"
#include "core/user/QXUserMe.h"

namespace {

bool mayHaveFancyNick(const QString &userId)
{
    return QX::app().isQueen(userId) || QX::app().isSherif(userId);
}

} // namespace

QString QXPopUpChangeNick::getTitle(const QString &userId)
{
    return Str::getBase(QX::app().isMe(userId) ? "write_your_new_nickname"_key : "change_your_nickname"_key);
}

int QXPopUpChangeNick::getPrice(int price) const
{
    const QX &app = QX::app();
    if (app.me().admin())
        return 0;
    return app.isModerator(app.me().id()) && !app.isMe(user()->id()) ? NickRules::imposedPrice : price;
}

QString QXPopUpChangeNick::getRestrict(const QString &userId)
{
    return NickRules::alphabet(mayHaveFancyNick(userId)).toString();
}

int QXPopUpChangeNick::getMaxChar(const QString &userId)
{
    return NickRules::maxLength(mayHaveFancyNick(userId));
}

void QXPopUpChangeNick::send(const QString &nick)
{
    const QX &app = QX::app();
    reply::Handler onReply = NickChange::showRefusal(reply::closes(this));
    if (app.me().admin() || (app.isSherif(app.me().id()) && !app.isMe(user()->id())))
        NickChange::impose(nick, user()->id(), std::move(onReply));
    else
        NickChange::buy(nick, std::move(onReply));
}

#include "moc_QXPopUpChangeNick.cpp"
