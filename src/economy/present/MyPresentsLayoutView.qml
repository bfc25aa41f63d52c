pragma ComponentBehavior: Bound

import QtQuick
import Vorlano

ReceivedPresents {
    id: root

    required property MyPresentsLayout page

    presents: page
    emptyText: qsTrId("present_none_of_mine")
    tile.leastCellWidth: 152
    tile.cellHeight: 214
    tile.delegate: MyPresentItem {
        width: root.tile.cellWidth - root.tile.gap
        height: root.tile.cellHeight - root.tile.gap
    }
}
