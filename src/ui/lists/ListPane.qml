import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorlano.Ui

// A scrolling list that says so while it is `loading` or empty. Only the rows in sight are made.
ListView {
    id: root

    property alias loading: placeholder.loading
    property alias loadingText: placeholder.loadingText
    property alias emptyText: placeholder.emptyText
    // The width for a row: clear of the scroll bar when there is one.
    readonly property real rowWidth: width - (scrollBar.visible ? scrollBar.width : 0)

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 240
    implicitHeight: 120
    clip: true
    spacing: Theme.spacingSmall
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    Accessible.role: Accessible.List

    T.ScrollBar.vertical: ThinScrollBar {
        id: scrollBar
    }

    Placeholder {
        id: placeholder

        parent: root
        anchors.centerIn: parent
        width: root.width - 2 * Theme.padding
        visible: root.count === 0
    }

    // A view drops removed rows only at its next frame, by when their objects may be gone from under their bindings.
    Connections {
        target: root.model instanceof SharedListModel ? root.model : null

        function onAboutToRelease() {
            root.forceLayout();
        }
    }
}
