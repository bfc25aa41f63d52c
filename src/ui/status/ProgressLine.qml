import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A progress bar; `value` runs from 0 to 1. Give it an Accessible.name.
Rectangle {
    id: root

    property real value: 0
    property alias fillColor: filled.color

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: 6
    radius: height / 2
    color: Theme.outline

    Accessible.role: Accessible.ProgressBar

    Rectangle {
        id: filled

        width: root.width * Math.max(0, Math.min(1, root.value || 0))
        height: root.height
        radius: root.radius
        color: Theme.accent
    }
}
