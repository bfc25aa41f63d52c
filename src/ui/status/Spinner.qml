import QtQuick
import Vorlano.Ui

// Says that something is under way. It turns only while it is visible, and a step at a time: a dozen steps make a
// turn in a second, which looks as lively as a smooth turn and draws a dozen frames a second instead of one a refresh.
Glyph {
    id: root

    readonly property int stepsPerTurn: 12
    property int step: 0

    implicitWidth: 28
    implicitHeight: 28
    shape: Glyph.Spinner
    color: Theme.accent
    rotation: step * 360 / stepsPerTurn

    Accessible.role: Accessible.Animation
    Accessible.name: qsTrId("ui_loading")

    Timer {
        interval: 1000 / root.stepsPerTurn
        repeat: true
        running: root.visible
        onTriggered: root.step = (root.step + 1) % root.stepsPerTurn
    }
}
