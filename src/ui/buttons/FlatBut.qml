import QtQuick
import Vorlano.Ui

// A flat button that shows `icon.source`, which rises a little under the pointer. Give it an Accessible.name.
FlatButtonBase {
    id: root

    readonly property alias image: picture

    horizontalPadding: 0
    icon.width: Theme.iconSize

    contentItem: Item {
        Picture {
            id: picture

            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.over ? -2 : 0
            size: root.icon.width
            source: root.icon.source
        }
    }
}
