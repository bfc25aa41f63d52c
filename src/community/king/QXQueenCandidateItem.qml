import Vorlano

// A candidate on the queen's board.
BankRow {
    onChosen: user => CrownPopups.showQueenStake(user)
}
