import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A button of the main screen's row: a glyph over a small caption.
FlatButtonBase {
    id: root

    property alias glyph: mark.shape

    Layout.fillWidth: true
    inset: Theme.spacingSmall
    horizontalPadding: Theme.spacingLarge
    verticalPadding: Theme.spacing
    radius: Theme.radiusLarge - inset
    color: Theme.text
    fillColor: "transparent"

    contentItem: ColumnLayout {
        spacing: 2

        Glyph {
            id: mark

            Layout.alignment: Qt.AlignHCenter
            color: root.color
        }

        LineLabel {
            text: root.label
            styleName: StyleName.small
            color: root.color
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
