import QtQuick
import Vorlano.Ui

// Gives the item that it is declared in a tooltip.
HoverHandler {
    id: root

    property string text
    // An item that is hidden under a resting pointer still counts as hovered.
    readonly property bool pointedAt: hovered && (parent?.visible ?? false)

    function report() {
        if (pointedAt)
            ToolTipManager.enter(root, text);
        else
            ToolTipManager.leave(root);
    }

    onPointedAtChanged: report()
    onTextChanged: report()
}
