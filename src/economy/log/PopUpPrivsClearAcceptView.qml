import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpPrivsClearAccept popup

    title: qsTrId("privs_clear_title")
    maximumWidth: 280

    buttons: QXPriceBut {
        objectName: "sellBut"
        title: qsTrId("privs_clear")
        price: root.popup.price
        enabled: !root.popup.busy
        onClicked: root.popup.clear()
    }

    PlainLabel {
        text: qsTrId("privs_clear_question")
        styleName: StyleName.midText
    }
}
