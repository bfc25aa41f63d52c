import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// Shown while the user is banned from the chat. Where it is narrow, the link goes under the sentence.
ColumnLayout {
    id: root

    required property QXChatBanInfo banInfo
    property alias showed: root.visible
    readonly property int lineHeight: 25

    visible: QX.me.banTime > 0
    spacing: 0

    Flow {
        id: row

        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingSmall
        Layout.leftMargin: 1
        Layout.bottomMargin: 5

        QXUserNick {
            width: Math.min(implicitWidth, row.width)
            height: root.lineHeight
            rightPadding: Theme.spacingSmall
            visible: user !== null
            user: QX.me.banUser
            fontSize: Theme.fontBase
            textPaddingTop: 0
        }
        LineLabel {
            width: Math.min(Math.ceil(implicitWidth), row.width)
            height: root.lineHeight
            rightPadding: Theme.spacingLarge
            text: root.banInfo.getBanText(QX.me.banTime, QX.me.banUser)
            color: Theme.warning
        }
        Link {
            objectName: "outBan"
            height: root.lineHeight
            verticalPadding: 0
            text: qsTrId("leave_ban")
            onClicked: root.banInfo.showOutBan()
        }
    }
    DelimetrLight {}
}
