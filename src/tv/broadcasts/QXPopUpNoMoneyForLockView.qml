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
        // "Close" beside a text about a closed room would read as closing the room.
        title: qsTrId("ui_understood")
        onClicked: root.popup.hide()
    }
}
