import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The main screen's row of buttons: a bar along its foot, or a card that floats over the picture.
Rectangle {
    id: root

    required property QXLayout layout
    property bool watching
    property bool floating

    function getTitleQuality(isHigh: bool): string {
        return isHigh ? qsTrId("lower_quality") : qsTrId("improve_quality");
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    radius: floating ? Theme.radiusLarge : 0
    color: floating ? Qt.alpha(Theme.ground, 0.9) : Theme.surface

    Accessible.role: Accessible.ToolBar

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(root.width, implicitWidth * 2)
        spacing: 0

        LayoutButton {
            objectName: "gridButton"
            glyph: Glyph.Tiles
            label: qsTrId("tv_channels")
            color: root.watching ? Theme.text : Theme.accent
            onClicked: QX.showSelectView()
        }

        LayoutButton {
            objectName: "qualityButton"
            visible: root.watching && root.layout.offersQuality
            glyph: Glyph.Quality
            label: root.getTitleQuality(QX.config.streamQuality)
            color: QX.config.streamQuality ? Theme.gold : Theme.text
            onClicked: root.layout.toggleQuality()
        }

        LayoutButton {
            objectName: "composerButton"
            visible: root.watching
            glyph: Glyph.Send
            label: qsTrId("tv_write")
            onClicked: QX.chatClickHandler()
        }

        LayoutButton {
            objectName: "exitButton"
            glyph: Glyph.Power
            label: qsTrId("tv_exit")
            onClicked: root.layout.exit()
        }
    }
}
