import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The picture of a kind of present in the middle of a square, scaled down if it is too large but never up.
Item {
    id: root

    // Null for a kind that is not known, which has no picture.
    property QXPresentSlot slot: null
    property size naturalSize: slot ? Assets.size(slot.icon) : Qt.size(0, 0)

    readonly property real longestSide: 100
    readonly property real fit: longestSide / Math.max(longestSide, naturalSize.width, naturalSize.height)

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: 112
    implicitHeight: 112

    Image {
        objectName: "icon"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        width: root.naturalSize.width * root.fit
        height: root.naturalSize.height * root.fit
        source: Assets.url(root.slot?.icon ?? "")
        mipmap: true
    }
}
