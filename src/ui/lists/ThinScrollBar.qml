import QtQuick
import QtQuick.Templates as T
import Vorlano.Ui

// The kit's scroll bar: slim, and shown whenever there is something to scroll to.
T.ScrollBar {
    id: root

    implicitWidth: 10
    implicitHeight: 10
    padding: 3
    minimumSize: 0.08
    visible: size < 0.999
    hoverEnabled: true

    Accessible.name: qsTrId("ui_scroll_bar")

    contentItem: Rectangle {
        radius: 2
        color: Theme.textFaint
        opacity: root.active ? 0.9 : 0.45
    }
}
