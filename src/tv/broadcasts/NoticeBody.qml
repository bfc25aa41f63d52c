import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// What a broadcast notice says: a picture and, beside it, the user whom it is about over its text.
SideBySide {
    id: root

    // The name of a built-in picture.
    required property string picture
    property QXUser user: null
    property alias text: label.text

    spacing: Theme.padding

    Picture {
        Layout.alignment: Qt.AlignTop
        size: 56
        source: Assets.url(root.picture)
    }

    ColumnLayout {
        spacing: Theme.spacingSmall

        QXUserNick {
            objectName: "nick"
            visible: root.user !== null
            user: root.user
            fontSize: Theme.fontMid
        }

        PlainLabel {
            id: label

            styleName: StyleName.midText
            lineHeight: 1.1
        }
    }
}
