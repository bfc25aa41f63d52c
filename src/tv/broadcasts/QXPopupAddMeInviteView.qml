import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopupAddMeInvite popup

    title: qsTrId("broadcast_invite_title")

    NoticeBody {
        picture: "notice_invite"
        user: root.popup.user
        text: qsTrId("broadcast_invite_text")
    }

    buttons: [
        GreenBut {
            objectName: "watch"
            title: qsTrId("broadcast_watch")
            onClicked: root.popup.watch()
        },
        BlueBut {
            objectName: "ignore"
            title: qsTrId("broadcast_ignore")
            onClicked: root.popup.ignore()
        }
    ]
}
