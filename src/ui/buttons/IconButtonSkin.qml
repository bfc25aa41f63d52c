import QtQuick
import Vorlano.Ui

// An action bar's button: a bare glyph that fades while pressed, and only then.
ButtonBase {
    id: root

    property alias glyph: mark.shape

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    inset: 2
    padding: 10
    opacity: 1

    contentItem: Glyph {
        id: mark

        color: Theme.text
        opacity: root.down ? 0.7 : 1
    }

    background: Rectangle {
        visible: root.over
        radius: root.radius
        color: Theme.hover
    }
}
