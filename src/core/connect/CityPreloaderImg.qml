import QtQuick
import Vorlano.Ui

// The picture of the connection screen, with a progress bar or, once there is a text, a status line.
Item {
    id: root

    property int bytesLoaded: 0
    property int bytesTotal: 0
    property string text
    readonly property int bigBorder: 8
    readonly property bool isLoading: text === "" && bytesLoaded < bytesTotal

    implicitWidth: background.implicitWidth + 2 * bigBorder
    implicitHeight: background.height + 2 * bigBorder

    Image {
        id: background

        x: root.bigBorder
        y: root.bigBorder
        width: root.width - 2 * root.bigBorder
        height: width * implicitHeight / implicitWidth
        source: Assets.url("connect_city")
        mipmap: true
    }

    ProgressLine {
        anchors.centerIn: status
        width: status.width
        visible: root.isLoading
        value: root.bytesLoaded / root.bytesTotal
        Accessible.name: qsTrId("ui_loading")
    }

    PlainLabel {
        id: status

        objectName: "connectTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: background.bottom
        anchors.bottomMargin: 20
        width: Math.min(root.implicitWidth - 120, background.width - 2 * Theme.spacing)
        height: Math.max(implicitHeight, 36)
        text: root.text
        styleName: StyleName.baseTextPassiv
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
