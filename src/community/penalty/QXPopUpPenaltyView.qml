pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopUpPenalty popup

    spacing: Theme.spacing

    PlainLabel {
        Layout.bottomMargin: Theme.spacingSmall
        text: qsTrId("penalty_hint")
        styleName: StyleName.baseTextPassiv
    }

    Repeater {
        model: [
            { type: QXPenaltyBut.PENALTY_1, title: qsTrId("penalty_slap") },
            { type: QXPenaltyBut.PENALTY_2, title: qsTrId("penalty_kick") },
            { type: QXPenaltyBut.PENALTY_3, title: qsTrId("penalty_flog") },
            { type: QXPenaltyBut.PENALTY_4, title: qsTrId("penalty_mud") },
            { type: QXPenaltyBut.PENALTY_5, title: qsTrId("penalty_asphalt") }
        ]

        QXPenaltyBut {
            required property var modelData

            objectName: `penalty:${penaltyType}`
            Layout.fillWidth: true
            penaltyType: modelData.type
            title: modelData.title
            price: root.popup.getPrice(penaltyType)
            fame: `−${root.popup.getFame(penaltyType)} ${qsTrId("of_fame")}`
            onClicked: root.popup.punish(penaltyType)
        }
    }
}
