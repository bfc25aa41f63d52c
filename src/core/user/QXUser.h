#pragma once

#include "core/user/Mark.h"
#include "core/user/QXUserPtr.h"
#include "platform/Observable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Value;

/// A chat user as the server describes them, and the rules that follow from that description. Always held by a
/// QXUserPtr.
class QXUser : public QObject, public std::enable_shared_from_this<QXUser>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")

    OBSERVABLE(QString, id, setId)
    OBSERVABLE(QString, nick, setNick)
    /// True for a woman.
    OBSERVABLE(bool, sex, setSex)
    OBSERVABLE(bool, admin, setAdmin)
    OBSERVABLE(bool, online, setOnline)
    OBSERVABLE(bool, isAnonim, setIsAnonim)
    OBSERVABLE(QString, channelId, setChannelId)
    OBSERVABLE(QString, photo, setPhoto)
    OBSERVABLE(QString, photoBlock, setPhotoBlock)

    OBSERVABLE(int, money, setMoney)
    Q_PROPERTY(int fame READ fame NOTIFY fameChanged)
    /// The name of the picture of the user's fame level.
    OBSERVABLE(QString, icon, setIcon, QStringLiteral("fame_0"))
    /// The user's reputation: the recommendations received.
    OBSERVABLE(int, myrecs, setMyrecs)
    /// The recommendations that the user can still give.
    OBSERVABLE(int, recs, setRecs)
    /// The start and the length of the VIP status, in milliseconds of the server's clock.
    OBSERVABLE(double, vipTime, setVipTime)
    OBSERVABLE(double, vipDuration, setVipDuration)

    /// The seconds of chat ban that are left.
    Q_PROPERTY(int banTime READ banTime NOTIFY banTimeChanged)
    OBSERVABLE_SHARED(Mark, mark, setMark)
    /// A CloneSetting.
    OBSERVABLE(int, isNoClone, setIsNoClone)
    OBSERVABLE(bool, isClone, setIsClone)
    /// The user's account at the partner site.
    OBSERVABLE(QString, realId, setRealId)
    OBSERVABLE(QString, mac, setMac)
    OBSERVABLE(QString, ip, setIp)
    /// The last visit, in milliseconds since the epoch.
    OBSERVABLE(double, et, setEt, qQNaN())

public:
    /// What an administrator has decided about a user being somebody's second account.
    enum CloneSetting { CloneAuto = 0, Clone = 1, CloneNo = 2 };
    Q_ENUM(CloneSetting)

    /// No nick that the service gives is longer than 60 characters; a longer one from the server is cut and marked.
    static constexpr qsizetype maxNickLength = 100;
    /// A nick that the server sends, as every view shows it: cut and marked where it is too long, and without line
    /// breaks, tabs and spaces other than the plain one.
    static QString shownNick(const QString &nick);

    /// An absent record gives an empty guest. Its texts are cut where they are longer than a line shows.
    static QXUserPtr createFromFMS(const Value &record);
    /// `withOwnKeys` matters only to the signed-in user, whose record has further keys.
    void importFromFMS(const Value &record, bool withOwnKeys = true);
    /// Copies what the action menu on a user needs; the other fields stay as they are.
    void importFromUser(const QXUser &user);
    QXUserPtr clone() const;

    static bool isGuest(const QString &userId);
    Q_INVOKABLE bool isGuest() const { return isGuest(id()); }
    Q_INVOKABLE bool isVIP() const;
    /// The fame level, from 1 to 13.
    Q_INVOKABLE int getLevel() const;

    int fame() const { return m_fame; }
    virtual void setFame(int fame);
    int banTime() const { return m_banTime; }
    void setBanTime(int seconds);

    /// The coins that it costs to end a ban with that many seconds left.
    static int getUnbanPrice(int banSeconds);
    static int getStarPrice(int stars);
    /// Whoever has both ids is the owner, whatever the stars.
    static QString getStarTitle(int stars, const QString &firstId = QStringLiteral("1"),
                                const QString &secondId = QStringLiteral("2"));

Q_SIGNALS:
    void fameChanged();
    void banTimeChanged();

protected:
    virtual void importCommonKeys(const Value &record);
    virtual void importOwnKeys(const Value &) {}

private:
    void importOptionalKeys(const Value &record);

    int m_fame = 0;
    int m_banTime = 0;
};
