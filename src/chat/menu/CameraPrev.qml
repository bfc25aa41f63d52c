import QtQuick
import Vorlano
import Vorlano.Ui

// A small picture of a channel. A tap leaves the popup or the menu that it stands in, and watches the channel.
ButtonBase {
    id: root

    property string channelId

    objectName: "cameraPrev"
    implicitWidth: 84
    // The picture is as wide as a channel's, so that none of it is cut away.
    implicitHeight: Math.round((implicitWidth - 2 * padding) * 9 / 16) + 2 * padding
    padding: 2
    text: qsTrId("menu_watch_channel")

    onClicked: QX.menuShower.play(channelId)

    background: Rectangle {
        radius: root.radius
        color: Theme.accent
        opacity: root.over ? 1 : 0.3
    }

    contentItem: Image {
        source: Assets.url("no_camera")
        fillMode: Image.PreserveAspectFit

        ChannelPicture {
            objectName: "cameraPicture"
            anchors.fill: parent
            radius: root.radius - root.padding

            // An empty id keeps the picture that is shown.
            Binding on channelId {
                when: root.channelId !== ""
                value: root.channelId
                restoreMode: Binding.RestoreNone
            }
        }

        Rectangle {
            anchors.fill: parent
            visible: root.over
            radius: root.radius - root.padding
            color: Theme.press
        }
    }
}
