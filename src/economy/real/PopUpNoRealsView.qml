import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpNoReals popup

    title: qsTrId("reals_short_title")
    maximumWidth: 280

    buttons: GreenBut {
        objectName: "hub"
        title: qsTrId("reals_title")
        onClicked: root.popup.openHub()
    }

    Picture {
        Layout.alignment: Qt.AlignHCenter
        size: 80
        source: Assets.url("police_for_guest")
    }

    PlainLabel {
        text: qsTrId("reals_short_text")
        styleName: StyleName.midText
        horizontalAlignment: Text.AlignHCenter
    }
}
