import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The room that is shown: the ban bar over the text, and the members beside them.
RowLayout {
    id: root

    required property QXChatRenderLayout render

    spacing: 0

    ColumnLayout {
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

    QXChatUserListView {
        Layout.fillWidth: false
        Layout.preferredWidth: Math.min(200, Math.round(root.width * 0.28))
        Layout.leftMargin: Theme.spacingSmall
        Layout.topMargin: Theme.spacingSmall
        users: root.render.users
    }
}
