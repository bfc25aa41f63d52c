import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A bar of OrangeTab children. A tap on one stores its `tabId` in `selected`. Tabs that do not fit in one line are
// spread evenly over several, so that all stay in sight.
GridLayout {
    property string selected

    Layout.fillWidth: true
    Layout.fillHeight: false
    columnSpacing: 0
    rowSpacing: 0
    columns: {
        const widths = Array.from(visibleChildren, tab => tab.implicitWidth);
        if (widths.reduce((sum, each) => sum + each, 0) <= width)
            return Math.max(1, widths.length);
        const mostPerLine = Math.max(1, Math.floor(width / Math.max(...widths)));
        return Math.ceil(widths.length / Math.ceil(widths.length / mostPerLine));
    }

    Accessible.role: Accessible.PageTabList
}
