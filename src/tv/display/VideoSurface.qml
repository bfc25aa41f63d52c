import QtQuick
import QtMultimedia
import Vorlano

// Draws the pictures of a video box.
VideoOutput {
    required property QXDisplayBoxHand box

    fillMode: VideoOutput.Stretch

    Component.onCompleted: box.attachVideo(videoSink)
}
