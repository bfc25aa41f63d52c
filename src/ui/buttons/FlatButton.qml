import QtQuick
import Vorlano.Ui

// A quiet button with a caption, a glyph or both. Give one without a caption an Accessible.name.
FlatButtonBase {
    id: root

    property alias glyph: mark.shape

    focusPolicy: Qt.TabFocus
    horizontalPadding: label === "" ? 0 : Theme.spacingLarge + inset

    contentItem: CenteredRow {
        Glyph {
            id: mark

            visible: shape !== Glyph.None
            color: root.color
        }

        LineLabel {
            visible: text !== ""
            text: root.label
            styleName: StyleName.base
            color: root.color
            Accessible.ignored: true
        }
    }
}
