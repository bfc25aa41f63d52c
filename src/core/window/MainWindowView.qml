import QtQuick
import Vorlano.Ui

// The application's one window. It opens with the start-up picture and builds the rest once that is on the screen.
Window {
    id: root

    property bool hasStarted: false

    width: 480
    height: 854
    minimumWidth: 320
    minimumHeight: 320
    title: "Vorlano"
    color: Theme.ground

    Connections {
        target: root
        enabled: !root.hasStarted

        function onFrameSwapped() {
            root.hasStarted = true;
        }
    }

    Loader {
        anchors.fill: parent
        focus: true
        source: root.hasStarted ? "QXView.qml" : "DynamicSplashScreenImage.qml"
    }
}
