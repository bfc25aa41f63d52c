import QtQuick
import Vorlano
import Vorlano.Ui

// A log on its light sheet. While there is nothing to read the sheet stays dark.
Rectangle {
    id: root

    required property LogPage page
    property alias emptyText: placeholder.emptyText

    radius: Theme.radius
    color: page.isFull ? Theme.page : Theme.surfaceSunken

    RichTextView {
        objectName: "tArea"
        anchors.fill: parent
        anchors.margins: Theme.spacing
        anchors.rightMargin: 0
        flow: root.page.flow
        ground: Theme.page
        spacing: Theme.spacing
    }

    Placeholder {
        id: placeholder

        anchors.centerIn: parent
        width: root.width - 2 * Theme.padding
        visible: !root.page.isFull
        loading: root.page.loading
        loadingText: `${qsTrId("loading")}...`
        emptyText: ""
    }
}
