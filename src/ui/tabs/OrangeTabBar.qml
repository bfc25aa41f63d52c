import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A bar of OrangeTab children. A tap on one stores its `tabId` in `selected`. Tabs that do not fit in one line are
// spread evenly over several, so that all stay in sight.
Rectangle {
    id: root

    property string selected
    default property alias tabs: grid.data

    Layout.fillWidth: true
    implicitWidth: 240
    implicitHeight: grid.implicitHeight + 2 * grid.y
    radius: Theme.radius
    color: Theme.tabBar

    Accessible.role: Accessible.PageTabList

    GridLayout {
        id: grid

        x: 2
        y: 2
        width: root.width - 2 * x
        columnSpacing: 0
        rowSpacing: 0
        columns: {
            // A Repeater among the children has no width.
            const widths = Array.from(visibleChildren, tab => tab.implicitWidth).filter(each => each > 0);
            if (widths.reduce((sum, each) => sum + each, 0) <= width)
                return Math.max(1, widths.length);
            const mostPerLine = Math.max(1, Math.floor(width / Math.max(...widths)));
            return Math.ceil(widths.length / Math.ceil(widths.length / mostPerLine));
        }
    }
}
