#pragma once

#include "community/king/Crown.h"
#include "community/king/QXQueenCandidateModel.h"
#include "rtmp/Value.h"
#include "ui/lists/SharedList.h"
#include "ui/popup/QXPopup.h"

/// Names the winner of a crown, what they won, and their sponsors with the most generous first.
class CrownWinPopup : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    Q_PROPERTY(bool isKing READ isKing CONSTANT)
    /// The winner, be it the king or the queen.
    OBSERVABLE_SHARED(QXUser, queen, setQueen)
    /// In coins.
    OBSERVABLE(int, prize, setPrize)
    OBSERVABLE(int, fame, setFame)
    Q_PROPERTY(SharedListModel *provider READ provider CONSTANT)

public:
    bool isKing() const { return m_crown == Crown::King; }
    SharedList<QXQueenCandidateModel> *provider() { return &m_provider; }

    /// Takes the entries as the server's announcement carries them.
    void setSponsors(const Value &sponsors);
    /// Opens the action menu on any sponsor but the signed-in user.
    Q_INVOKABLE static void showMenu(QXUser *sponsor);

protected:
    explicit CrownWinPopup(Crown crown);

private:
    Crown m_crown;
    SharedList<QXQueenCandidateModel> m_provider{this};
};
