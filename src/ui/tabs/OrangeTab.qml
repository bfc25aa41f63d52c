import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// One tab of an OrangeTabBar, which knows it by `tabId`.
ButtonBase {
    id: root

    property string tabId
    property alias title: root.text
    readonly property OrangeTabBar bar: parent?.parent as OrangeTabBar
    readonly property bool selected: bar?.selected === tabId

    function getTitleColor(isSelected: bool): color {
        return isSelected ? Theme.tabCaptionSelected : Theme.tabCaption;
    }

    objectName: tabId
    Layout.fillWidth: true
    implicitHeight: Theme.controlHeight - Theme.spacingSmall
    radius: Theme.radius - 2
    horizontalPadding: Theme.spacingLarge

    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    onClicked: bar.selected = tabId

    contentItem: LineLabel {
        text: root.text
        styleName: StyleName.base
        color: root.getTitleColor(root.selected)
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: root.radius
        color: root.selected ? Theme.tabSelected : root.over ? Qt.alpha(Theme.tabSelected, 0.35) : "transparent"
    }
}
