import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A channel's picture with what it takes a VIP to do there, and what else the status gives.
//
// Its grid stands in an item of its own, as a SideBySide's row does, so that the texts beside the picture keep their
// lines whatever sizes the window passes through.
Item {
    id: root

    property alias channelId: picture.channelId
    property alias headline: headlineLabel.text
    // A low window has no room for the picture above the texts.
    readonly property bool sideBySide: Window.height < 480

    Layout.fillWidth: true
    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid

        anchors.fill: parent
        columns: root.sideBySide ? 2 : 1
        rowSpacing: Theme.spacingLarge
        columnSpacing: Theme.padding

        Illustration {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: root.sideBySide ? 160 : 288
            implicitHeight: implicitWidth * 9 / 16

            Glyph {
                anchors.centerIn: parent
                width: 40
                height: 40
                shape: Glyph.Television
                color: Theme.outline
            }

            ChannelPicture {
                id: picture

                objectName: "bitmap"
                anchors.fill: parent
                radius: Theme.radius
            }
        }

        ColumnLayout {
            spacing: Theme.spacingSmall

            PlainLabel {
                id: headlineLabel

                styleName: StyleName.midLevel
                horizontalAlignment: root.sideBySide ? Text.AlignLeft : Text.AlignHCenter
            }

            PlainLabel {
                text: qsTrId("tv_vip_benefits")
                styleName: StyleName.baseTextPassiv
                horizontalAlignment: headlineLabel.horizontalAlignment
            }
        }
    }
}
