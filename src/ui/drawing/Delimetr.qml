import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A two-tone horizontal separator.
Rectangle {
    id: root

    property alias showed: root.visible
    property alias lowerColor: lower.color

    Layout.fillWidth: true
    implicitHeight: 2
    color: Theme.surfaceSunken

    Rectangle {
        id: lower

        y: 1
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
