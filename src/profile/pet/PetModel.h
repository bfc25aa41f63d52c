#pragma once

#include "core/user/QXUser.h"
#include "platform/Clock.h"

/// A user's pet as the server describes it, with the countdown of its work.
class PetModel : public QObject, public std::enable_shared_from_this<PetModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")
    OBSERVABLE(QString, id, setId)
    OBSERVABLE(QString, ownerId, setOwnerId)
    OBSERVABLE(QString, title, setTitle)
    OBSERVABLE(int, exps, setExps)
    OBSERVABLE(double, mood, setMood)
    OBSERVABLE(double, alcohol, setAlcohol)
    OBSERVABLE(double, hangover, setHangover)
    OBSERVABLE(double, beaten, setBeaten)
    OBSERVABLE(double, ill, setIll)
    OBSERVABLE(int, x, setX)
    OBSERVABLE(int, y, setY)
    OBSERVABLE(double, z, setZ)
    /// The pet is placed somewhere.
    OBSERVABLE(bool, isAppend, setIsAppend)
    OBSERVABLE(QString, fromId, setFromId)
    OBSERVABLE_SHARED(QXUser, fromUser, setFromUser)
    /// The seconds of work that are left; -1 for a pet that does not work.
    OBSERVABLE(int, workTime, setWorkTime, -1)
    /// A State, or 0 before the first one is set.
    Q_PROPERTY(int state READ state NOTIFY stateChanged)

public:
    enum State { STATE_BASE = 1, STATE_BEATEN = 2, STATE_ILL = 3, STATE_EAT = 4, STATE_DRUNK = 5 };

    static constexpr int PET_BUY_PRICE = 100'000;
    static constexpr int PET_SELL_PRICE = 50'000;
    static constexpr int PET_BEATEN_PRICE = 1'000;
    static constexpr std::chrono::milliseconds PET_WORK_TIME = std::chrono::minutes(20);

    static std::shared_ptr<PetModel> createFromFMS(const Value &record);
    void importFromFMS(const Value &record);

    /// Takes the pet off its place. One at work is asked about first, unless forced.
    void unAppend(bool force = false);

    int state() const { return m_state; }
    /// The state passes: ten seconds later it is `STATE_BASE` again.
    void setState(int state);

    /// The name of the clip for a pet in that condition.
    Q_INVOKABLE static QString getClip(double mood, double alcohol, double hangover, bool placed, int state,
                                       double beaten, double ill, int workSeconds);

Q_SIGNALS:
    void stateChanged();

private:
    void storeState(int state);
    void countWorkDownFrom(int seconds);

    int m_state = 0;
    TimerHandle m_stateReset;
    TimerHandle m_countdown;
};
