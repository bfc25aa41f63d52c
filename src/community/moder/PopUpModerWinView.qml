import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpModerWin popup

    readonly property bool hasWinners: !!(popup.moderator1 || popup.moderator2 || popup.moderator3 || popup.moderator4)

    title: qsTrId("police_results_title")
    maximumWidth: 380

    ElectionHeader {
        picture: "shield"

        PlainLabel {
            text: root.hasWinners ? qsTrId("police_winners") : qsTrId("police_no_winners")
            styleName: StyleName.midText
        }
    }

    Card {
        visible: root.hasWinners
        padding: Theme.spacing
        spacing: 0

        PolicemanNick {
            user: root.popup.moderator1
        }

        PolicemanNick {
            user: root.popup.moderator2
        }

        PolicemanNick {
            user: root.popup.moderator3
        }

        PolicemanNick {
            user: root.popup.moderator4
        }
    }
}
