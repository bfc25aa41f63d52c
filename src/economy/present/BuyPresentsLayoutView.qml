pragma ComponentBehavior: Bound

import QtQuick
import Vorlano

Item {
    id: root

    required property BuyPresentsLayout page

    PresentGrid {
        id: tile

        width: root.width + gap
        height: root.height
        leastCellWidth: 140
        cellHeight: 180
        model: root.page.tile

        delegate: QXPresentItem {
            width: tile.cellWidth - tile.gap
            height: tile.cellHeight - tile.gap
        }
    }
}
