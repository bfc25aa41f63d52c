import QtQuick
import Vorlano.Ui

// A framed picture. For a picture that is not an address, leave `source` empty and put its item inside.
Rectangle {
    id: root

    property alias source: image.source
    property int padding: Theme.spacing

    implicitWidth: 120
    implicitHeight: 120
    radius: Theme.radius
    color: Theme.surfaceRaised
    border.color: Theme.outline

    Picture {
        id: image

        anchors.fill: parent
        anchors.margins: root.padding
    }
}
