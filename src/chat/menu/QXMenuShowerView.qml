pragma ComponentBehavior: Bound

import QtQuick
import Vorlano

// The layer of the action menu on screen: puts the menu at the pointer and closes it when the pointer leaves.
PointerWatcher {
    id: root

    required property QXMenuShower shower

    clip: true

    onPointerLeft: shower.hide()

    Repeater {
        model: root.shower.currentMenu ? [root.shower.currentMenu] : []

        onItemAdded: (index, item) => root.watch(item)
        onItemRemoved: root.watch(null)

        QXChatUserMenuView {
            required property QXChatUserMenu modelData
            readonly property point openedAt: root.pointer()
            readonly property var corner: root.shower.place(openedAt, Qt.size(width, height),
                                                            Qt.size(root.width, root.height))

            menu: modelData
            x: corner.x
            y: corner.y
            width: Math.min(implicitWidth, root.width)
            height: Math.min(implicitHeight, root.height - 2 * root.shower.verticalMargin)
        }
    }
}
