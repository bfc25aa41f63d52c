import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// The head of an election's popup: its picture and, beside that, the children in a column.
SideBySide {
    id: root

    // The name of a built-in picture.
    required property string picture
    default property alias content: column.data

    spacing: Theme.padding

    Picture {
        objectName: "picture:" + root.picture
        Layout.preferredHeight: 72
        size: 88
        source: Assets.url(root.picture)
    }

    ColumnLayout {
        id: column

        spacing: Theme.spacingSmall
    }
}
