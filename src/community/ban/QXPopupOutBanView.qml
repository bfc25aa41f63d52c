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

    CoinsRow {
        objectName: "money"
        label: qsTrId("bail_amount")
        coins: root.popup.money
        valueStyle: StyleName.midLevel
    }

    buttons: [
        GreenBut {
            objectName: "buy"
            title: qsTrId("bail_pay")
            onClicked: root.popup.buy()
        }
    ]
}
