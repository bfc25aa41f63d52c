import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpAcceptChangePriceTranslate popup

    title: qsTrId("broadcast_paid_title")

    NoticeBody {
        picture: "police_for_guest"
        user: root.popup.user
        text: qsTrId("broadcast_price_changed")
    }

    buttons: [
        RealPriceBut {
            objectName: "enter"
            implicitHeight: Theme.controlHeight
            title: qsTrId("broadcast_watch")
            price: root.popup.price
            onClicked: root.popup.enterAgain()
        },
        OrangeBut {
            objectName: "close"
            title: qsTrId("ui_close")
            onClicked: root.popup.hide()
        }
    ]
}
