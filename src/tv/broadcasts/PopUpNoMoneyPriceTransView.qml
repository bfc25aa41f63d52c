import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpNoMoneyPriceTrans popup

    function getText(isStart: bool): string {
        return isStart ? qsTrId("you_dont_have_enough_coins") : qsTrId("you_dont_have_coins");
    }

    title: qsTrId("broadcast_paid_title")
    maximumWidth: 480

    NoticeBody {
        picture: "police_for_guest"
        text: root.getText(root.popup.isStart)
    }

    buttons: [
        RealPriceBut {
            objectName: "enter"
            implicitHeight: Theme.controlHeight
            title: qsTrId("broadcast_watch")
            price: root.popup.price
            onClicked: root.popup.enterAgain()
        },
        BlueBut {
            objectName: "reals"
            title: qsTrId("broadcast_my_reals")
            onClicked: root.popup.openReals()
        },
        OrangeBut {
            objectName: "close"
            title: qsTrId("ui_close")
            onClicked: root.popup.hide()
        }
    ]
}
