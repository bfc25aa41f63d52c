import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A channel in the grid: its picture, its title and the show on air.
ButtonBase {
    id: root

    property QtObject item
    readonly property TVChannel channel: item as TVChannel

    objectName: "tile:" + (channel?.id ?? "")
    text: channel?.title ?? ""
    state: tile.isLocked ? "lock" : "normal"
    // The grid scrolls to the focused tile, which must not happen under a pointer that presses or starts a flick.
    focusPolicy: Qt.TabFocus
    padding: 10
    inset: 3
    radius: Theme.radiusLarge + Theme.spacingSmall

    Accessible.description: tile.toolTip

    onClicked: tile.tap()

    TVChannelTile {
        id: tile

        channel: root.channel
        isShown: root.visible
    }

    ToolTipArea {
        text: tile.toolTip
    }

    background: Rectangle {
        objectName: "over"
        visible: root.hovered || root.down
        radius: root.radius
        color: root.down ? Theme.press : Theme.hover
    }

    contentItem: Item {
        Rectangle {
            id: frame

            width: parent.width
            height: Math.round(width * 9 / 16)
            radius: loader.radius
            color: loader.isLoaded ? "transparent" : Theme.surface

            Glyph {
                anchors.centerIn: parent
                width: 48
                height: 48
                visible: !loader.isLoaded
                shape: Glyph.Television
                color: Theme.outline
            }

            ChannelPicture {
                id: loader

                objectName: "loader"
                anchors.fill: parent
                channelId: root.channel?.id ?? ""
                radius: Theme.spacingLarge
                isGrey: tile.isLocked
                opacity: tile.isLocked ? Theme.disabledOpacity : 1
            }

            VIPBadge {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.spacing
                visible: tile.isForVIP
                locked: tile.isLocked
            }
        }

        ColumnLayout {
            x: 2
            y: frame.height + 6
            width: parent.width - 2 * x
            spacing: 1

            LineLabel {
                text: root.text
                styleName: StyleName.middle
                color: tile.isLocked ? Theme.channelTitleLocked : Theme.channelTitle
                Accessible.ignored: true
            }

            LineLabel {
                text: root.channel?.showTitle ?? ""
                styleName: StyleName.baseTextPassiv
                font.pixelSize: Theme.fontBase - 1
            }
        }
    }
}
