import Vorlano

// A candidate on the queen's board.
BankRow {
    onClicked: CrownPopups.showQueenStake(item.user)
}
