import Vorlano

// A candidate on the king's board.
BankRow {
    onChosen: user => CrownPopups.showKingStake(user)
}
