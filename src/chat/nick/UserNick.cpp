/*
 * Chooses the text and the icon that stand for a user, and what opens on a tap. The constructor
 * connects the sources that do not depend on the user, and setUser those of the current user. Both
 * end in textChanged or iconChanged, after which the view reads the value again; nothing is cached
 * here.
 */
#include "chat/nick/UserNick.h"

#include "chat/menu/QXMenuShower.h"
#include "chat/menu/UserPopups.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/user/QXUserMe.h"
#include "platform/Bundles.h"
#include "platform/Platform.h"
#include "profile/PopUpMeUserInfo.h"
#include "profile/info/PopUpShowAnonim.h"
#include "utils/Str.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;

UserNick::UserNick(QObject *parent)
    : QObject(parent)
{
    connect(this, &UserNick::userChanged, this, &UserNick::textChanged);
    connect(this, &UserNick::maxCharsChanged, this, &UserNick::textChanged);
    connect(&Platform::current().bundles(), &Bundles::changed, this, &UserNick::textChanged);

    const QX &app = QX::app();
    connect(this, &UserNick::userChanged, this, &UserNick::iconChanged);
    connect(&app, &QX::moderatorsChanged, this, &UserNick::iconChanged);
    connect(&app.config(), &QXConfig::queenIdChanged, this, &UserNick::iconChanged);
    connect(&app.config(), &QXConfig::kingIdChanged, this, &UserNick::iconChanged);
}

void UserNick::setUser(QXUser *user)
{
    // A null is let through even when m_user is null already: the pointer clears itself when the
    // user is destroyed, without a signal, and the view still has to hear of it.
    if (user && m_user == user)
        return;
    // Otherwise the previous user's changes would go on signalling here.
    if (m_user)
        m_user->disconnect(this);
    m_user = user;
    if (user) {
        for (const auto signal : {&QXUser::nickChanged, &QXUser::isAnonimChanged})
            connect(user, signal, this, &UserNick::textChanged);
        for (const auto signal : {&QXUser::idChanged, &QXUser::iconChanged, &QXUser::isAnonimChanged})
            connect(user, signal, this, &UserNick::iconChanged);
    }
    // Through the constructor's connections this also announces a new text and icon.
    Q_EMIT userChanged();
}

QString UserNick::text() const
{
    return m_user ? getNick(m_user->nick(), m_user->isAnonim(), maxChars()) : QString();
}

QString UserNick::icon() const
{
    if (!m_user)
        return {};
    const QXConfig &config = QX::app().config();
    return getIcon(m_user->icon(), config.queenId(), config.kingId(), m_user->id(), m_user->isAnonim());
}

QString UserNick::getNick(const QString &nick, bool anonymous, int maxChars)
{
    return anonymous ? Str::getBase("somebody"_key) : WordUtils::leftWhole(nick, maxChars);
}

QString UserNick::getIcon(const QString &fameIcon, const QString &queenId, const QString &kingId, const QString &userId,
                          bool anonymous)
{
    const QX &app = QX::app();
    // Anonymity comes first, or a badge or a crown would tell who the user is. After it the first
    // match wins: a sheriff who is also the queen gets the sheriff's icon.
    if (anonymous)
        return u"question_white"_s;
    if (userId.isEmpty()) // Not the wearer of a crown that nobody wears.
        return fameIcon;
    if (app.isSherif(userId))
        return u"chat_moder_sherif"_s;
    if (app.isPermModerator(userId))
        return u"chat_moder_perm"_s;
    if (app.isTempModerator(userId))
        return u"universal_mini"_s;
    if (userId == queenId)
        return u"crown_18x16"_s;
    if (userId == kingId)
        return u"king_18x16"_s;
    return fameIcon;
}

QColor UserNick::getColor(bool online, const QColor &textColor, const QColor &textOnlineColor)
{
    return online ? textOnlineColor : textColor;
}

void UserNick::showMenu() const
{
    const QX &app = QX::app();
    // The shared pointer keeps the user alive while something opens on it. A user that no shared
    // pointer owns gives null, and nothing opens.
    const QXUserPtr user = m_user ? m_user->weak_from_this().lock() : nullptr;
    if (!user || (user->isGuest() && !app.me().admin()))
        return;
    // Tested before isMe, so the signed-in user's own anonymous record opens the reveal as well.
    if (user->isAnonim())
        showWithUser<PopUpShowAnonim>(user);
    else if (app.isMe(user->id()))
        app.popuper().open<PopUpMeUserInfo>();
    else
        app.menuShower().show(user.get());
}

#include "moc_UserNick.cpp"
