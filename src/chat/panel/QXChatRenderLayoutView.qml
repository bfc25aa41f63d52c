import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The room that is shown: the ban bar over the text, and the members beside them.
Item {
    id: root

    required property QXChatRenderLayout render
    property alias showed: root.visible

    ColumnLayout {
        width: userList.visible ? divider.x - 2 : root.width
        height: root.height
        spacing: 0

        QXChatBanInfoView {
            Layout.fillWidth: true
            banInfo: root.render.banInfo
        }
        QXChatRenderSkin {
            Layout.fillWidth: true
            Layout.fillHeight: true
            area: root.render.area
        }
    }

    Rectangle {
        id: divider

        x: userList.x - Theme.spacing + 2
        y: userList.y
        width: 1
        height: userList.height - y
        visible: userList.visible
        color: Theme.divider
    }

    QXChatUserListView {
        id: userList

        x: root.width - width
        y: Theme.spacingSmall
        width: Math.min(200, Math.round(root.width * 0.28))
        height: root.height - y
        users: root.render.users
    }
}
