import QtQuick
import Vorlano.Ui

// Gives the item that it is declared in a tooltip.
HoverHandler {
    id: root

    property string text

    function report() {
        if (hovered)
            ToolTipManager.enter(root, text);
        else
            ToolTipManager.leave(root);
    }

    onHoveredChanged: report()
    onTextChanged: report()
}
