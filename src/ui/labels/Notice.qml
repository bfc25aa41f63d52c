import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A message beside a round badge that shows a glyph or, when `picture` is set, that picture.
SideBySide {
    id: root

    property alias text: label.text
    property alias glyph: mark.shape
    property alias picture: image.source
    property color tint: Theme.accent

    spacing: Theme.spacingLarge

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: Theme.touchSize
        implicitHeight: Theme.touchSize
        radius: width / 2
        color: Qt.alpha(root.tint, 0.16)

        Glyph {
            id: mark

            anchors.centerIn: parent
            width: 24
            height: 24
            visible: image.status === Image.Null
            shape: Glyph.Info
            color: root.tint
        }

        Picture {
            id: image

            anchors.centerIn: parent
            size: 28
        }
    }

    PlainLabel {
        id: label

        styleName: StyleName.midText
        lineHeight: 1.1
    }
}
