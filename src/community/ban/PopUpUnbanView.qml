import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpUnban popup

    title: qsTrId("menu_bail")
    maximumWidth: 340

    SubjectCard {
        picture: "bail"
        user: root.popup.user
        text: qsTrId("bail_hint")
    }

    ValueRow {
        label: qsTrId("bail_time_left")
        value: root.popup.timeLeft
    }

    buttons: [
        QXPriceBut {
            objectName: "buy"
            title: qsTrId("bail_pay")
            price: root.popup.price
            onClicked: root.popup.buy()
        }
    ]
}
