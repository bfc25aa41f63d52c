import Vorlano

// A candidate on the queen's or the king's board. A tap opens the stake popup of that election.
BankRow {
    required property CrownBox box

    onChosen: user => box.showStake(user)
}
