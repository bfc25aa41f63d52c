import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopUpRemoveFriendAccept popup

    title: qsTrId("friends_remove_title")
    maximumWidth: 340

    Notice {
        text: qsTrId("friends_remove_question")
        picture: Assets.url("heart_break")
        tint: Theme.danger
    }

    Card {
        QXUserNick {
            user: root.popup.user
            fontSize: Theme.fontMid
        }
    }

    buttons: [
        GreenBut {
            objectName: "acceptBut"
            title: qsTrId("friends_remove")
            onClicked: root.popup.accept()
        }
    ]
}
