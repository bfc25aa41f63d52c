import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A text that acts when tapped and is underlined while the pointer is over it.
ButtonBase {
    id: root

    property alias styleName: label.styleName
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment

    // Shrinks and wraps in a narrow layout, but never reaches beyond its text.
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth
    verticalPadding: Theme.spacing
    radius: Theme.spacingSmall

    Accessible.role: Accessible.Link

    contentItem: PlainLabel {
        id: label

        text: root.text
        color: Theme.accent
        font.underline: root.over
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
