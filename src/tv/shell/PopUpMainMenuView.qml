import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpMainMenu popup

    maximumWidth: 320
    spacing: Theme.spacing

    MainMenuEntry {
        objectName: "program"
        glyph: Glyph.List
        text: qsTrId("tv_programme")
        onClicked: root.popup.openProgram()
    }

    MainMenuEntry {
        objectName: "grid"
        glyph: Glyph.Tiles
        text: qsTrId("tv_all_channels")
        onClicked: root.popup.openGrid()
    }

    MainMenuEntry {
        objectName: "support"
        glyph: Glyph.Info
        text: qsTrId("tv_support")
        onClicked: root.popup.openSupport()
    }

    MainMenuEntry {
        objectName: "exit"
        glyph: Glyph.Power
        tint: Theme.danger
        text: qsTrId("tv_exit")
        onClicked: root.popup.exit()
    }
}
