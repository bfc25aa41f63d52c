import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// Stretches its buttons side by side across its width, or stacks them when their captions do not fit in one line.
GridLayout {
    id: root

    readonly property real widthInOneLine: {
        let total = -columnSpacing;
        for (let i = 0; i < visibleChildren.length; ++i)
            total += visibleChildren[i].implicitWidth + columnSpacing;
        return total;
    }

    function stretchChildren() {
        for (let i = 0; i < children.length; ++i)
            children[i].Layout.fillWidth = true;
    }

    flow: widthInOneLine > width ? GridLayout.TopToBottom : GridLayout.LeftToRight
    columnSpacing: Theme.spacing
    rowSpacing: Theme.spacing

    onChildrenChanged: stretchChildren()
    Component.onCompleted: stretchChildren()
}
