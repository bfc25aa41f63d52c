pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vorlano
import Vorlano.Ui

// The channel grid. Only the tiles in and near sight exist, and they are used again as it scrolls.
GridView {
    id: root

    required property ViewSelectTVChannel grid

    readonly property int columnWidth: grid.getColumnWidth(width)
    readonly property int captionHeight: 46
    // In the order of ViewSelectTVChannel::Render.
    readonly property list<RendererFactory> factories: [
        TVChannelTileFactory {},
        CamsPartFactory {},
        CamArrowFactory {}
    ]
    // The tile that the pointer entered last lies above all others.
    property int lastDepth: 1000

    objectName: "channelGrid"
    model: grid.camsProvider
    cellWidth: columnWidth + grid.columnGap
    cellHeight: Math.round(columnWidth * 9 / 16) + captionHeight + grid.columnGap
    topMargin: Theme.spacingSmall
    cacheBuffer: cellHeight
    reuseItems: true
    currentIndex: -1
    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds

    Accessible.role: Accessible.List
    Accessible.name: qsTrId("tv_channels")

    T.ScrollBar.vertical: ThinScrollBar {}

    delegate: ChannelGridCell {
        id: cell

        width: root.cellWidth
        height: root.cellHeight
        factory: root.factories[root.grid.getItemRender(item)]
        onActiveFocusChanged: {
            if (activeFocus)
                root.positionViewAtIndex(index, GridView.Contain);
        }

        HoverHandler {
            onHoveredChanged: {
                if (hovered)
                    cell.z = root.lastDepth++;
            }
        }
    }

    Placeholder {
        parent: root
        anchors.centerIn: parent
        width: root.width - 2 * Theme.padding
        visible: root.count === 0
        emptyText: qsTrId("tv_no_channels")
    }
}
