/*
 * Opens the rules, or a stake popup for the candidate it is given.
 */
#include "community/king/CrownPopups.h"

#include "chat/menu/UserPopups.h"
#include "community/king/QXPopUpKingAddStake.h"
#include "community/king/QXPopUpQueenAddStake.h"
#include "community/king/QXPopUpQueenRulers.h"

void CrownPopups::showRules()
{
    QX::app().popuper().open<QXPopUpQueenRulers>();
}

// The candidate must already be owned by a shared_ptr, as shared_from_this needs one to share with
// the popup.
void CrownPopups::showKingStake(QXUser *candidate)
{
    showWithUser<QXPopUpKingAddStake>(candidate->shared_from_this());
}

void CrownPopups::showQueenStake(QXUser *candidate)
{
    showWithUser<QXPopUpQueenAddStake>(candidate->shared_from_this());
}

#include "moc_CrownPopups.cpp"
