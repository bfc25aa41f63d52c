import Vorlano

// A candidate on the king's board.
BankRow {
    onClicked: CrownPopups.showKingStake(item.user)
}
