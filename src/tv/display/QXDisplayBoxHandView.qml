import QtQuick
import Vorlano

// The picture, fitted and zoomed, on black.
Rectangle {
    id: root

    required property QXDisplayBoxHand box
    readonly property bool isPlaying: box.url !== ""

    // Not painted under a picture that covers it, which counts where there is no graphics card.
    color: wrapper.width >= width && wrapper.height >= height ? "transparent" : "black"
    clip: true

    // Loaded by its address, so that Qt Multimedia is started by the first channel and not with the application.
    onIsPlayingChanged: wrapper.setSource(isPlaying ? "VideoSurface.qml" : "", { box: root.box })

    Binding {
        target: root.box.fit
        property: "boxSize"
        value: Qt.size(root.width, root.height)
    }

    Loader {
        id: wrapper

        objectName: "picture"
        x: root.box.fit.rect.x
        y: root.box.fit.rect.y
        width: root.box.fit.rect.width
        height: root.box.fit.rect.height
    }
}
