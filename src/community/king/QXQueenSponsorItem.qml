import Vorlano

// A sponsor of a winner. A tap opens the action menu.
BankRow {
    required property CrownWinPopup popup

    onChosen: user => popup.showMenu(user)
}
