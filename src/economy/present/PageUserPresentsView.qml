pragma ComponentBehavior: Bound

import QtQuick
import Vorlano

ReceivedPresents {
    id: root

    required property PageUserPresents page

    presents: page
    emptyText: "Нет подарков"
    tile.cellHeight: 176
    tile.delegate: UserPresentItem {
        width: root.tile.cellWidth - root.tile.gap
        height: root.tile.cellHeight - root.tile.gap
    }
}
