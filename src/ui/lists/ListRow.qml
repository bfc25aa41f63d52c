import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A row of a list or a menu; its children are laid out from left to right. Set `text` as its accessible name.
ButtonBase {
    id: root

    // True for a row that acts on `clicked`: it then answers the pointer and the keyboard.
    property bool clickable: false
    property bool selected: false
    default property alias content: row.data

    Layout.fillWidth: true
    width: (ListView.view as ListPane)?.rowWidth ?? implicitWidth
    horizontalPadding: Theme.spacingLarge
    verticalPadding: Theme.spacingSmall + 2
    hoverEnabled: clickable
    focusPolicy: clickable ? Qt.TabFocus : Qt.NoFocus

    Accessible.role: Accessible.ListItem

    contentItem: RowLayout {
        id: row

        spacing: Theme.spacingLarge
    }

    background: Rectangle {
        implicitHeight: Theme.touchSize
        radius: root.radius
        color: Qt.tint(root.selected ? Qt.tint(Theme.surfaceRaised, Theme.accentSoft) : Theme.surfaceRaised,
                       root.clickable && root.down ? Theme.press : root.over ? Theme.hover : "transparent")
        border.color: Theme.accent
        border.width: root.selected ? 1 : 0
    }
}
