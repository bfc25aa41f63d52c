#pragma once

#include "core/user/QXUser.h"

#include <QColor>
#include <QPointer>

#include <limits>

/// The rules of the nick widget QXUserNick: the picture and the text that stand for a user, and what a tap opens.
/// It follows the user's record, the moderators and the crowns.
class UserNick : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QXUser *user READ user WRITE setUser NOTIFY userChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY iconChanged)
    OBSERVABLE(int, maxChars, setMaxChars, std::numeric_limits<int>::max())

public:
    explicit UserNick(QObject *parent = nullptr);

    QXUser *user() const { return m_user; }
    void setUser(QXUser *user);

    /// Both are empty without a user.
    QString text() const;
    QString icon() const;

    static QString getNick(const QString &nick, bool anonymous, int maxChars);
    static QString getIcon(const QString &fameIcon, const QString &queenId, const QString &kingId,
                           const QString &userId, bool anonymous);
    Q_INVOKABLE static QColor getColor(bool online, const QColor &textColor, const QColor &textOnlineColor);

    /// Opens the action menu on the user, the reveal of an anonymous user, or the signed-in user's own profile.
    Q_INVOKABLE void showMenu() const;

Q_SIGNALS:
    void userChanged();
    void textChanged();
    void iconChanged();

private:
    QPointer<QXUser> m_user;
};
