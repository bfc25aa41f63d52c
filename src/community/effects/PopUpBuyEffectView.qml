import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpBuyEffect popup

    title: popup.effect.title
    maximumWidth: 300

    SubjectCard {
        picture: root.popup.effect.icon
        user: root.popup.user
        text: root.popup.getDurationText(root.popup.effect.time)
    }

    PlainLabel {
        text: root.popup.effect.descr
    }

    buttons: [
        QXPriceBut {
            objectName: "buy"
            title: qsTrId("effects_cast")
            price: root.popup.effect.price
            onClicked: root.popup.buy()
        }
    ]
}
