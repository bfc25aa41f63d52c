import QtQuick
import Vorlano

// A cell of the channel grid, drawn by the renderer that suits its `model`. This is a file of its own because
// Qt 6.4's Loader cannot make the components of a file with bound components.
Loader {
    id: root

    property QtObject model
    property int render

    sourceComponent: [tile, part, arrow][render]

    Binding {
        target: root.item
        property: "item"
        value: root.model
    }

    Component {
        id: tile

        TVChannelTileView {}
    }

    Component {
        id: part

        CamsPart {}
    }

    Component {
        id: arrow

        CamArrow {}
    }
}
