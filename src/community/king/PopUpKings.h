#pragma once

#include "ui/popup/PagedPopup.h"

class Value;

/// The boards of the king's and the queen's elections, in the tabs "king" and "queen". The server's notices reach a
/// board, shown or not, once its tab has been chosen.
class PopUpKings : public PagedPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    PopUpKings();

    void addKingStake(int bank, const QString &userId, const Value &newCandidate);
    void addQueenStake(int bank, const QString &userId, const Value &newCandidate);
    void removeKingCandidate(const QString &userId);
    void removeQueenCandidate(const QString &userId);

protected:
    std::shared_ptr<PopupPage> makePage(const QString &tab) override;
};
