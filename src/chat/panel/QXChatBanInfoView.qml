import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// Shown while the user is banned from the chat.
ColumnLayout {
    id: root

    required property QXChatBanInfo banInfo

    visible: QX.me.banTime > 0
    spacing: 0

    RowLayout {
        Layout.leftMargin: 1
        Layout.bottomMargin: 5
        Layout.rightMargin: Theme.spacingSmall
        spacing: Theme.spacingSmall

        QXUserNick {
            Layout.fillWidth: false
            Layout.preferredWidth: Math.min(implicitWidth, 100)
            visible: user !== null
            user: QX.me.banUser
        }
        PlainLabel {
            text: root.banInfo.getBanText(QX.me.banTime, QX.me.banUser)
            color: Theme.warning
        }
        Link {
            objectName: "outBan"
            text: qsTrId("leave_ban")
            Layout.fillWidth: false
            onClicked: root.banInfo.showOutBan()
        }
    }
    DelimetrLight {}
}
