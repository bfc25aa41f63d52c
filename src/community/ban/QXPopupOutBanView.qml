import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopupOutBan popup

    title: qsTrId("leave_ban")
    maximumWidth: 340

    SubjectCard {
        picture: "bail"
        text: qsTrId("bail_own_hint")
    }

    ValueRow {
        objectName: "money"
        label: qsTrId("bail_amount")
        value: root.popup.money
        valueStyle: StyleName.midLevel

        Picture {
            size: 18
            source: Assets.url("point_18x18")
        }
    }

    buttons: [
        GreenBut {
            objectName: "buy"
            title: qsTrId("bail_pay")
            onClicked: root.popup.buy()
        }
    ]
}
