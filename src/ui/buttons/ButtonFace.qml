import QtQuick
import Vorlano.Ui

// The filled background of a button: lighter under the pointer, darker while pressed.
Rectangle {
    required property ButtonBase button
    property color fillColor

    radius: button.radius
    color: button.down ? Qt.darker(fillColor, 1.15) : button.over ? Qt.lighter(fillColor, 1.15) : fillColor
}
