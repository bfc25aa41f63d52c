import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// What the check box and the radio button share: a mark that fills when checked, and a wrapping caption.
ButtonBase {
    id: root

    property real markRadius
    property alias mark: box.data

    Layout.fillWidth: true
    checkable: true
    leftPadding: box.width + Theme.spacingLarge - 2
    verticalPadding: Theme.spacing + 1

    Accessible.checkable: true
    Accessible.checked: checked

    indicator: Rectangle {
        id: box

        y: Math.round((root.height - height) / 2)
        width: Theme.iconSize
        height: Theme.iconSize
        radius: root.markRadius
        color: root.checked ? Theme.blueFill : Theme.surfaceSunken
        border.color: root.over ? Theme.accent : root.checked ? Theme.blueFill : Theme.textFaint
        border.width: 1.5
    }

    contentItem: PlainLabel {
        text: root.text
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
