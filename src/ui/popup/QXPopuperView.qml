import QtQuick
import Vorlano.Ui

// The popup layer on screen: dims what lies beneath, takes its input, and centres the current popup.
Rectangle {
    id: root

    required property QXPopuper popuper

    visible: popuper?.visible ?? false
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    PopupHost {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        popuper: root.popuper
    }
}
