#pragma once

#include "community/effects/EffectModel.h"
#include "core/user/QXOffersModel.h"
#include "core/user/QXUser.h"
#include "platform/Clock.h"
#include "rtmp/Value.h"

#include <QSet>

#include <optional>

/// The user of this client, a guest until the server says otherwise. A tick counts its countdowns down each second.
class QXUserMe : public QXUser
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")

    OBSERVABLE(bool, superadmin, setSuperadmin)
    OBSERVABLE(int, changeNickPrice, setChangeNickPrice)
    /// Unread letters.
    OBSERVABLE(int, mailCount, setMailCount)
    /// When the user accepted the agreement, in milliseconds since the epoch.
    OBSERVABLE(double, acceptOffer, setAcceptOffer, qQNaN())
    OBSERVABLE_SHARED(QXUser, banUser, setBanUser)

    /// The friends' records as the server sent them, by user id.
    OBSERVABLE(Value, friends, setFriends, Value::record())
    OBSERVABLE(int, realFriendsCount, setRealFriendsCount)

    /// Whether the user's own room is locked, and who is invited into it: user id to true, or none.
    OBSERVABLE(bool, lock, setLock)
    OBSERVABLE(Value, invites, setInvites)

    /// Seconds until the next salary of the user and of the user's legion.
    OBSERVABLE(int, wagesTime, setWagesTime)
    OBSERVABLE(int, wagesLegionTime, setWagesLegionTime)

    OBSERVABLE_SHARED(EffectModel, currentEffect, setCurrentEffect)
    /// Seconds until the server is asked whether the effect is over.
    OBSERVABLE(int, effectTime, setEffectTime)

    Q_PROPERTY(int offersCount READ offersCount NOTIFY offersChanged)

public:
    /// The countdown of an effect outlasts it by this much, so that the server has surely ended it when asked.
    static constexpr int effectGraceSeconds = 3;

    QXUserMe();

    void setFame(int fame) override;
    /// Stops the tick.
    void clear();
    /// Called whenever an advertising banner would have to be placed anew. These editions show none.
    void updateBanner() {}

    /// Wears a nick that the server has yet to accept.
    void proposeNick(const QString &nick);
    /// Takes a nick that the server has accepted or given.
    void confirmNick(const QString &nick);
    /// Goes back to the nick that the server confirmed last, however many were proposed since.
    void revertNick();

    /// The service makes a few dozen offers; those that come beyond this many are left out.
    static constexpr qsizetype maxOffers = 200;

    const QList<QXOffersModel> &offers() const { return m_offers; }
    int offersCount() const { return int(m_offers.size()); }
    /// Adds the offers to those that came before.
    void updateOffers(const Value &records);

    /// The ids of the users whose invitations, and whose sub-camera requests, the user chose to ignore.
    QSet<QString> &ignoreInvites() { return m_ignoreInvites; }
    QSet<QString> &ignoreSubCams() { return m_ignoreSubCams; }

Q_SIGNALS:
    void levelChanged();
    void offersChanged();

protected:
    void importCommonKeys(const Value &record) override;
    void importOwnKeys(const Value &record) override;

private:
    void importPrivateKeys(const Value &record);
    void importEffect(const Value &record);
    void refreshNick();
    void tick();

    QList<QXOffersModel> m_offers;
    QSet<QString> m_ignoreInvites;
    QSet<QString> m_ignoreSubCams;
    /// Set while the nick is only a proposal.
    std::optional<QString> m_confirmedNick;
    TimerHandle m_tick;
};
