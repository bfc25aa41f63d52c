import QtQuick
import Vorlano.Ui

// Says that something is under way. It turns only while it is visible.
Glyph {
    id: root

    implicitWidth: 28
    implicitHeight: 28
    shape: Glyph.Spinner
    color: Theme.accent

    Accessible.role: Accessible.Animation
    Accessible.name: qsTrId("ui_loading")

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: root.visible
    }
}
