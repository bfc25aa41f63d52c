import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopUpNoMoneyForLock popup

    title: qsTrId("ui_no_money_title")

    NoticeBody {
        picture: "notice_lock"
        text: qsTrId("broadcast_no_coins_for_lock")
    }

    buttons: GreenBut {
        objectName: "close"
        title: qsTrId("ui_close")
        onClicked: root.popup.hide()
    }
}
