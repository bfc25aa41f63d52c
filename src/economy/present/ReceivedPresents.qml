import QtQuick
import Vorlano
import Vorlano.Ui

// What both pages of received presents are made of: the grid, or a word on why there is none.
Item {
    id: root

    required property ReceivedPresentsPage presents
    readonly property alias tile: grid
    property alias emptyText: placeholder.emptyText

    PresentGrid {
        id: grid

        width: root.width + gap
        height: root.height
        visible: root.presents.state === ReceivedPresentsPage.Normal
        model: root.presents.tile
    }

    Placeholder {
        id: placeholder

        anchors.centerIn: parent
        width: root.width - 2 * Theme.padding
        visible: !grid.visible || grid.count === 0
        loading: root.presents.state === ReceivedPresentsPage.Loading
    }
}
