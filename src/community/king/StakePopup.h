#pragma once

#include "community/king/Crown.h"
#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Shows what the user has staked on one candidate for a crown, and stakes more. It stays open after a stake.
class StakePopup : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    Q_PROPERTY(bool isKing READ isKing CONSTANT)
    /// The candidate, whom the opener sets.
    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE(bool, loading, setLoading, true)
    /// The user's coins in the candidate's bank.
    OBSERVABLE(int, stake, setStake)
    /// What the next stake costs.
    OBSERVABLE(int, price, setPrice)
    OBSERVABLE(int, bank, setBank)

public:
    bool isKing() const { return m_crown == Crown::King; }

    Q_INVOKABLE void addStake();

protected:
    explicit StakePopup(Crown crown);

    void created() override;

private:
    void onGetSponsorInfo(const Value &record);

    Crown m_crown;
};
