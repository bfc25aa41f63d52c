#pragma once

#include "community/moder/ModerCandidateModel.h"
#include "platform/Clock.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/QXPopup.h"

/// The board of the police election. It fetches the candidates once; after that only the server's notices change them,
/// and the time runs only while the board is on the display.
class PopUpCompetitionModerator : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE(bool, loading, setLoading, true)
    OBSERVABLE(int, seconds, setSeconds)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY secondsChanged)
    Q_PROPERTY(SharedListModel *provider READ provider CONSTANT)

public:
    QString timeLeft() const;
    SharedList<ModerCandidateModel> *provider() { return &m_provider; }

    /// Counts a vote that somebody has cast, and ranks the candidates again.
    void addModerStake(const QString &userId, int delta);
    /// A new candidate starts at the end of the list, with their own vote.
    void addModerCondidate(QXUserPtr user);

    Q_INVOKABLE static void vote(const QString &userId, bool isFor);
    Q_INVOKABLE static void showRules();
    Q_INVOKABLE static void showPolice();

protected:
    void created() override;
    void addedToDisplay() override;
    void removedFromDisplay() override;

private:
    void onGetModerCandidates(const Value &record);

    SharedList<ModerCandidateModel> m_provider{this};
    TimerHandle m_timeSI;
};
