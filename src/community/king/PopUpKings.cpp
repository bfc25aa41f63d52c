/*
 * Builds the page for a chosen tab and passes the server's notices to the board they concern. A
 * notice for a board that is not built yet is dropped, which costs nothing, as a board fetches the
 * whole state when it comes on display.
 */
#include "community/king/PopUpKings.h"

#include "community/king/BoxKing.h"
#include "community/king/BoxQueen.h"
#include "platform/Shared.h"

using namespace Qt::StringLiterals;

PopUpKings::PopUpKings()
    : PagedPopup(u"queen"_s)
{
}

void PopUpKings::addKingStake(int bank, const QString &userId, const Value &newCandidate)
{
    // Both boards are a CrownBox, so the king's stakes go through addQueenStake as well.
    if (auto *king = builtPage<BoxKing>())
        king->addQueenStake(bank, userId, newCandidate);
}

void PopUpKings::addQueenStake(int bank, const QString &userId, const Value &newCandidate)
{
    if (auto *queen = builtPage<BoxQueen>())
        queen->addQueenStake(bank, userId, newCandidate);
}

void PopUpKings::removeKingCandidate(const QString &userId)
{
    if (auto *king = builtPage<BoxKing>())
        king->removeQueenCandidate(userId);
}

void PopUpKings::removeQueenCandidate(const QString &userId)
{
    if (auto *queen = builtPage<BoxQueen>())
        queen->removeQueenCandidate(userId);
}

std::shared_ptr<PopupPage> PopUpKings::makePage(const QString &tab)
{
    if (tab == u"king")
        return makeShared<BoxKing>();
    // Any tab other than "king" gets the queen's board.
    return makeShared<BoxQueen>();
}

#include "moc_PopUpKings.cpp"
