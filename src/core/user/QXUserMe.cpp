/*
 * Holds the signed-in user's own state on top of the general user. Records from the server come in
 * through the import methods, and a tick every second lowers the countdowns they set. A proposed
 * nick is shown at once while the confirmed one waits in m_confirmedNick, until a confirmation, a
 * revert or a new record clears it.
 */
#include "core/user/QXUserMe.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "platform/Bundles.h"
#include "platform/Platform.h"

using namespace std::chrono_literals;

QXUserMe::QXUserMe()
    : m_tick(Platform::current().clock().every(1s, [this] { tick(); }))
{
    // The signal covers later changes of the texts; the call after it words the guest's nick for
    // the first time.
    connect(&Platform::current().bundles(), &Bundles::changed, this, &QXUserMe::refreshNick);
    refreshNick();
}

void QXUserMe::importCommonKeys(const Value &record)
{
    // Forgets the nick from before a proposal, so that a later revertNick cannot go back past this
    // record.
    m_confirmedNick.reset();
    QXUser::importCommonKeys(record);
}

void QXUserMe::importOwnKeys(const Value &record)
{
    setChangeNickPrice(record["nickPrice"].toInt());
    // Only the full record, which the server sends to nobody but its user, has the invitations.
    if (record["invites"].toBool())
        importPrivateKeys(record);
}

void QXUserMe::importPrivateKeys(const Value &record)
{
    // The check is needed because createFromFMS turns an absent record into an empty guest, which
    // would look like a real user here.
    setBanUser(record["banUser"].toBool() ? createFromFMS(record["banUser"]) : nullptr);
    setLock(record["isLock"].toBool());
    setInvites(record["invites"]);
    setWagesTime(record["wagesTime"].toInt());
    setWagesLegionTime(record["wagesLegionTime"].toInt());
    setRealFriendsCount(record["realFriendsCount"].toInt());
    setMailCount(record["mailCount"].toInt());
    setAcceptOffer(record["acceptOffer"].toReal());
    importEffect(record);
}

void QXUserMe::importEffect(const Value &record)
{
    const Value effect = record["currentEffect"];
    // An effectTime of 12000 gives 12 + 3 = 15 seconds.
    const Value secondsLeft = record["effectTime"].toReal() / 1000 + effectGraceSeconds;
    setCurrentEffect(effect.toBool() ? EffectModel::createFromFMS(effect) : nullptr);
    setEffectTime(effect.toBool() ? secondsLeft.toInt() : 0);
}

void QXUserMe::setFame(int fame)
{
    // Read before the base class stores the new fame, or the two levels would always be equal.
    const int earlierLevel = getLevel();
    QXUser::setFame(fame);
    if (getLevel() != earlierLevel)
        Q_EMIT levelChanged();
}

void QXUserMe::clear()
{
    m_tick.stop();
}

void QXUserMe::proposeNick(const QString &nick)
{
    // Keeps the first value over several proposals: from A, proposing B and then C leaves A here,
    // and reverting shows A.
    m_confirmedNick = m_confirmedNick.value_or(this->nick());
    setNick(nick);
}

void QXUserMe::confirmNick(const QString &nick)
{
    m_confirmedNick.reset();
    setNick(nick);
}

void QXUserMe::revertNick()
{
    // value_or makes a copy, so the text survives the reset in confirmNick. Without a proposal the
    // current nick is simply set again.
    confirmNick(m_confirmedNick.value_or(nick()));
}

void QXUserMe::updateOffers(const Value &records)
{
    for (const Value &record : records.values()) {
        if (m_offers.size() < maxOffers)
            m_offers.append(QXOffersModel::createFromFMS(record));
    }
    Q_EMIT offersChanged();
}

void QXUserMe::refreshNick()
{
    // A signed-in user's nick is left alone when the texts change.
    if (isGuest())
        setNick(Str::direct("guest"_key));
}

void QXUserMe::tick()
{
    if (wagesTime() > 0)
        setWagesTime(wagesTime() - 1);
    if (wagesLegionTime() > 0)
        setWagesLegionTime(wagesLegionTime() - 1);
    if (effectTime() > 0) {
        setEffectTime(effectTime() - 1);
        // Reached on the step from 1 to 0, so the server is asked once per countdown; at 0 the
        // outer condition keeps further ticks out.
        if (effectTime() == 0)
            QX::app().connector().call("checkEffect");
    }
    updateBanner();
}

#include "moc_QXUserMe.cpp"
