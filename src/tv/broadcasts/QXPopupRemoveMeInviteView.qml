import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopupRemoveMeInvite popup

    title: qsTrId("broadcast_uninvite_title")

    NoticeBody {
        picture: "notice_lock"
        user: root.popup.user
        text: qsTrId("broadcast_uninvite_text")
    }

    buttons: GreenBut {
        objectName: "close"
        title: qsTrId("ui_close")
        onClicked: root.popup.hide()
    }
}
