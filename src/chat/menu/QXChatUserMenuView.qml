import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The action menu: who it is about, and below that its rows, which scroll when there is too little room.
Item {
    id: root

    required property QXChatUserMenu menu

    objectName: "userMenu"
    implicitWidth: 268
    implicitHeight: rows.y + rows.contentHeight + rows.anchors.bottomMargin

    Accessible.role: Accessible.PopupMenu
    Accessible.name: nick.text

    // Nothing beneath the menu may answer the pointer.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    BitmapImageScale {
        anchors.fill: parent
        source: Assets.url("action_menu_bg")
        s9X: 12
        s9Y: 12
        s9W: 8
        s9H: 8
    }

    RowLayout {
        id: head

        x: Theme.spacingLarge
        y: Theme.spacingLarge
        width: root.width - 2 * x
        spacing: Theme.spacingLarge

        ColumnLayout {
            spacing: Theme.spacingSmall

            QXUserNick {
                id: nick

                Layout.bottomMargin: Theme.spacingSmall
                user: root.menu.user
                fontSize: Theme.fontMid
            }

            QXFameLine {
                user: root.menu.user
            }

            RecIndicatorUser {
                recs: root.menu.user.myrecs
                fame: root.menu.user.fame
            }
        }

        CameraPrev {
            visible: channelId !== ""
            channelId: root.menu.user.channelId
        }
    }

    DelimetrLight {
        y: rows.y - Theme.spacingSmall
        x: head.x
        width: head.width
    }

    ScrollPane {
        id: rows

        anchors.fill: parent
        anchors.margins: Theme.spacingSmall
        anchors.topMargin: head.y + head.height + Theme.spacingLarge
        anchors.bottomMargin: Theme.spacing
        contentHeight: column.implicitHeight

        ColumnLayout {
            id: column

            width: rows.width - (rows.interactive ? Theme.spacingLarge : 0)
            spacing: 0

            Repeater {
                model: root.menu.items

                QXActionMenuItemView {}
            }

            DelimetrLight {
                Layout.margins: Theme.spacingSmall
                Layout.leftMargin: Theme.spacing
                Layout.rightMargin: Theme.spacing
            }

            Repeater {
                model: root.menu.fixedRows

                QXActionMenuItemView {}
            }
        }
    }
}
