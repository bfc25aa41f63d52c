import QtQuick
import Vorlano
import Vorlano.Ui

// The window's own ground is the screen's background: painting it again would cost a window of pixels at every step
// of the indicator.
Item {
    id: root

    required property QXLayoutConnect layout

    CityPreloaderImg {
        id: img

        objectName: "connectPicture"
        width: Math.min(implicitWidth, root.width - 2 * Theme.spacing)
        // Centred, but never further from the top than from the sides.
        x: Math.round((root.width - width) / 2)
        y: Math.round(Math.max(0, Math.min((root.height - height) / 2, x)))
        text: root.layout.title
    }

    Spinner {
        objectName: "connectSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(img.y + img.height + 2 * Theme.padding, root.height - height - Theme.spacingSmall)
        visible: root.layout.isConnecting
    }
}
