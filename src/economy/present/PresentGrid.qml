import QtQuick
import QtQuick.Templates as T
import Vorlano.Ui

// A scrolling grid of present cells, which share its width evenly. A cell leaves `gap` free to its right and below.
GridView {
    id: root

    readonly property int gap: Theme.spacing
    property int leastCellWidth: 128

    // The last column's gap is the scroll bar's lane.
    cellWidth: Math.floor(width / Math.max(1, Math.floor(width / leastCellWidth)))
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    Accessible.role: Accessible.List

    T.ScrollBar.vertical: ThinScrollBar {}

    // A view drops removed cells only at its next frame, by when their objects may be gone from under their bindings.
    Connections {
        target: root.model

        function onAboutToRelease() {
            root.forceLayout();
        }
    }
}
