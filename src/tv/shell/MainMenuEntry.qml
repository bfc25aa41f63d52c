import QtQuick
import Vorlano.Ui

// A line of the main menu.
ListRow {
    id: root

    property alias glyph: mark.shape
    property color tint: Theme.accent

    implicitHeight: 48
    clickable: true

    Accessible.role: Accessible.MenuItem

    Glyph {
        id: mark

        color: root.tint
    }

    LineLabel {
        text: root.text
        styleName: StyleName.midText
        Accessible.ignored: true
    }
}
