import QtQuick
import Vorlano.Ui

// Draws the tooltip. A window has one, as its last child, so that it lies above everything else.
Rectangle {
    id: root

    readonly property Item screen: Window.contentItem

    objectName: "toolTip"
    x: ToolTipManager.toolTip.position.x
    y: ToolTipManager.toolTip.position.y
    width: Math.ceil(label.contentWidth) + 2 * label.x
    height: label.height + 2 * label.y
    visible: ToolTipManager.toolTip.shown
    radius: Theme.radius - 2
    color: Theme.surfaceRaised
    border.color: Theme.outline

    Accessible.role: Accessible.ToolTip
    Accessible.name: label.text

    onScreenChanged: ToolTipManager.watchWindowOf(root)
    Component.onCompleted: ToolTipManager.watchWindowOf(root)

    Binding {
        target: ToolTipManager.toolTip
        property: "screen"
        value: Qt.rect(0, 0, root.screen?.width ?? 0, root.screen?.height ?? 0)
    }

    Binding {
        target: ToolTipManager.toolTip
        property: "size"
        value: Qt.size(root.width, root.height)
    }

    PlainLabel {
        id: label

        x: Theme.spacing + 2
        y: Theme.spacing - 2
        width: 260
        text: ToolTipManager.toolTip.text
        styleName: StyleName.small
        maximumLineCount: 8
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
