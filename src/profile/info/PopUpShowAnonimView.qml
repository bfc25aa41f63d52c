import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpShowAnonim popup

    title: qsTrId("anonim_title")
    maximumWidth: 340

    Picture {
        Layout.alignment: Qt.AlignHCenter
        size: 96
        source: Assets.url("spy")
    }

    PlainLabel {
        text: qsTrId("anonim_offer")
        horizontalAlignment: Text.AlignHCenter
    }

    buttons: [
        QXPriceBut {
            objectName: "revealBut"
            title: qsTrId("anonim_reveal")
            price: root.popup.price
            onClicked: root.popup.reveal()
        }
    ]
}
