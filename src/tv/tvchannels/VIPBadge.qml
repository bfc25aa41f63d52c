import QtQuick
import Vorlano.Ui

// Marks the picture of a channel that is for VIPs, with a padlock for a user who is none.
Rectangle {
    id: root

    property bool locked

    width: row.width + 2 * Theme.spacing
    height: 22
    radius: height / 2
    color: Theme.scrim

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spacingSmall

        Glyph {
            width: 14
            height: 14
            visible: root.locked
            shape: Glyph.Lock
            color: Theme.gold
        }

        LineLabel {
            text: "VIP"
            styleName: StyleName.baseTextYellow
            font.pixelSize: Theme.fontSmall
        }
    }
}
