import QtQuick
import Vorlano.Ui

// Gives the item that it is declared in a tooltip.
HoverHandler {
    id: root

    property string text
    // An item that is hidden under a resting pointer still counts as hovered.
    readonly property bool pointedAt: hovered && (parent?.visible ?? false)

    function report() {
        if (!pointedAt) {
            ToolTipManager.leave(root);
            return;
        }
        // In a window that opened under a resting pointer, the manager has seen no move yet.
        ToolTipManager.toolTip.pointerMoved(point.scenePosition);
        ToolTipManager.enter(root, text);
    }

    onPointedAtChanged: report()
    onTextChanged: report()
}
