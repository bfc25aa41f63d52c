import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpStart popup

    title: qsTrId("tv_agreement_title")
    maximumWidth: 560
    maximumHeight: 600
    fill: true

    ScrollTextArea {
        objectName: "offertArea"
        Layout.fillHeight: true
        readOnly: true
        text: root.popup.offert
        Accessible.name: root.title

        Spinner {
            anchors.centerIn: parent
            visible: root.popup.isLoading
        }
    }

    CheckOption {
        objectName: "accept"
        text: qsTrId("tv_agreement_accept")
        checked: root.popup.accept
        onToggled: root.popup.accept = checked
    }

    buttons: GreenBut {
        objectName: "confirm"
        title: qsTrId("tv_continue")
        onClicked: root.popup.confirm()
    }
}
