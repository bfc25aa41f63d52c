import QtQuick
import Vorlano
import Vorlano.Ui

// The watched channel: the video, a busy indicator while there is none, and a top bar with the show's title.
Item {
    id: root

    required property QXDisplayStream stream

    clip: true

    QXDisplayBoxHandView {
        anchors.fill: parent
        box: root.stream.box
    }

    Item {
        anchors.fill: parent

        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("stream_video")
        Accessible.onPressAction: root.stream.tapVideo(false)

        TapHandler {
            onTapped: eventPoint => root.stream.tapVideo(eventPoint.device.type === PointerDevice.TouchScreen)
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 64
        height: width
        radius: width / 2
        color: Theme.scrim
        visible: root.stream.isAsking || root.stream.box.isBusy

        Spinner {
            objectName: "bi"
            anchors.centerIn: parent
            width: 36
            height: width
        }
    }

    FlatButton {
        objectName: "topBar"
        width: parent.width
        height: Theme.touchSize
        visible: root.stream.over
        radius: 0
        fillColor: Theme.surfaceSunken
        glyph: Glyph.List
        label: root.stream.channel?.showTitle || qsTrId("tv_programme")
        onClicked: root.stream.tapTopBar()

        Accessible.description: qsTrId("tv_programme")
    }
}
