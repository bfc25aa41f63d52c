pragma ComponentBehavior: Bound
import QtQuick
import Vorlano

// The row of room tabs. It scrolls sideways when they do not fit, and keeps the selected one in sight.
Flickable {
    id: root

    required property QXChatTabBar bar
    property Item selectedItem

    function revealSelected() {
        if (selectedItem)
            contentX = Math.min(selectedItem.x, Math.max(contentX, selectedItem.x + selectedItem.width - width));
        returnToBounds();
    }

    implicitHeight: 30
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTrId("chat_rooms")

    onSelectedItemChanged: revealSelected()
    onWidthChanged: revealSelected()

    Row {
        id: row

        spacing: 2
        onPositioningComplete: root.revealSelected()

        Repeater {
            model: root.bar.tabs

            QXChatTabView {
                id: tabView

                required property QXChatTab item

                tab: item
                height: root.height
                onClicked: root.bar.tap(tab)

                Binding {
                    target: root
                    property: "selectedItem"
                    value: tabView
                    when: tabView.selected
                    restoreMode: Binding.RestoreNone
                }
            }
        }
    }
}
