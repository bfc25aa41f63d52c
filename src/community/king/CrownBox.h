#pragma once

#include "community/king/Crown.h"
#include "community/king/QXQueenCandidateModel.h"
#include "platform/Clock.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/PopupPage.h"

/// The live board of the election for one crown. While it is on the display it counts the time down and has the server
/// report the stakes; at each arrival there it fetches everything afresh.
class CrownBox : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are built by their popup")
    Q_PROPERTY(bool isKing READ isKing CONSTANT)
    OBSERVABLE(bool, loading, setLoading, true)
    /// Who wears the crown now, be it the king or the queen.
    OBSERVABLE_SHARED(QXUser, queen, setQueen)
    /// The coins in all the banks.
    OBSERVABLE(int, totalMoney, setTotalMoney)
    OBSERVABLE(int, maxStake, setMaxStake)
    OBSERVABLE(int, seconds, setSeconds)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY secondsChanged)
    /// The candidates, the largest bank first.
    Q_PROPERTY(SharedListModel *provider READ provider CONSTANT)

public:
    bool isKing() const { return m_crown == Crown::King; }
    QString timeLeft() const;
    SharedList<QXQueenCandidateModel> *provider() { return &m_provider; }

    /// A candidate's bank has grown to `bank`. Only one who is new to the election comes with a user record.
    void addQueenStake(int bank, const QString &userId, const Value &newCandidate);
    void removeQueenCandidate(const QString &userId);

protected:
    explicit CrownBox(Crown crown);

    void addedToDisplay() override;
    void removedFromDisplay() override;

private:
    void getQueenCandidates();
    void onGetQueenCandidates(const Value &record);

    Crown m_crown;
    SharedList<QXQueenCandidateModel> m_provider{this};
    TimerHandle m_timeSI;
};
