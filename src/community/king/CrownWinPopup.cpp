/*
 * Ranks the winner's sponsors by bank and opens the action menu on a chosen one.
 */
#include "community/king/CrownWinPopup.h"

#include "chat/menu/QXMenuShower.h"
#include "community/ElectionBoard.h"
#include "core/QX.h"

CrownWinPopup::CrownWinPopup(Crown crown)
    : m_crown(crown)
{
}

void CrownWinPopup::setSponsors(const Value &sponsors)
{
    using Sponsor = QXQueenCandidateModel;
    // The entries are read as candidate rows, the type that the election boards use too.
    m_provider.assign(ElectionBoard::ranked(ElectionBoard::readRows<Sponsor>(sponsors), &Sponsor::bank));
}

void CrownWinPopup::showMenu(QXUser *sponsor)
{
    if (!QX::app().isMe(sponsor->id()))
        QX::app().menuShower().show(sponsor);
}

#include "moc_CrownWinPopup.cpp"
