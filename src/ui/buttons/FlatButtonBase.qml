import QtQuick
import Vorlano.Ui

// The face of the flat buttons: a plain fill under an overlay that shows while the pointer is over it.
ButtonBase {
    id: root

    property alias label: root.text
    // The colour of the caption and the glyph.
    property color color: Theme.textOnFill
    property color fillColor: Theme.surfaceRaised

    horizontalPadding: Theme.spacingLarge + inset

    background: Rectangle {
        implicitWidth: Theme.controlHeight
        implicitHeight: Theme.controlHeight
        radius: root.radius
        color: root.fillColor

        Rectangle {
            objectName: "overlay"
            anchors.fill: parent
            radius: root.radius
            color: Theme.press
            opacity: root.down ? 1 : root.over ? 0.5 : 0
        }
    }
}
