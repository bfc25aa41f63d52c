import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpRec popup

    title: popup.isPraise ? qsTrId("menu_praise") : qsTrId("menu_complain")
    maximumWidth: 340

    SubjectCard {
        picture: root.popup.isPraise ? "praise" : "complaint"
        user: root.popup.user
        text: root.popup.isPraise ? qsTrId("rec_praise_hint") : qsTrId("rec_complaint_hint")
    }

    Card {
        RecIndicatorUser {
            recs: root.popup.user.myrecs
            fame: root.popup.user.fame
        }

        ValueRow {
            objectName: "points"
            label: qsTrId("rec_points")
            value: (root.popup.isPraise ? "+" : "−") + root.popup.points
        }

        ValueRow {
            label: qsTrId("rec_left")
            value: QX.me.recs
        }
    }

    CheckOption {
        objectName: "anonim"
        text: qsTrId("rec_anonymously")
        checked: root.popup.anonim
        onToggled: root.popup.anonim = checked
    }

    buttons: [
        QXPriceBut {
            objectName: "buy"
            title: root.title
            price: root.popup.price
            onClicked: root.popup.vote()
        }
    ]
}
