import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property StakePopup popup

    title: popup.isKing ? qsTrId("election_king_title") : qsTrId("election_queen_title")
    maximumWidth: 380

    Placeholder {
        Layout.margins: 2 * Theme.padding
        visible: root.popup.loading
        loading: true
    }

    CrownHeader {
        visible: !root.popup.loading
        isKing: root.popup.isKing
        caption: isKing ? qsTrId("election_king_candidate") : qsTrId("election_queen_candidate")
        user: root.popup.user
    }

    Card {
        visible: !root.popup.loading

        CoinsRow {
            label: qsTrId("election_bank")
            coins: root.popup.bank
        }

        CoinsRow {
            label: qsTrId("election_own_stake")
            coins: root.popup.stake
        }
    }

    buttons: [
        QXPriceBut {
            objectName: "stakeBut"
            visible: !root.popup.loading
            title: qsTrId("election_add_stake")
            price: root.popup.price
            onClicked: root.popup.addStake()
        }
    ]
}
