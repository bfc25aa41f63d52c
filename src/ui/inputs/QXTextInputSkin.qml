import QtQuick
import Vorlano.Ui

// The well behind a text input, with the focus ring around it.
Rectangle {
    property bool focused: false

    implicitWidth: 160
    implicitHeight: Theme.controlHeight
    radius: Theme.radius
    color: Theme.surfaceSunken
    border.color: focused ? Theme.accent : Theme.outline
    border.width: focused ? 2 : 1
}
