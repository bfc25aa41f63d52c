import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A letter in the mail box. In a narrow list its title goes under the nick.
ListRow {
    id: root

    required property QXMailModel item
    readonly property bool twoLines: width < 480
    readonly property bool unread: !item.isRead

    signal deleteClicked

    objectName: "mail:" + item.id
    height: twoLines ? 52 : 31
    verticalPadding: 0
    rightPadding: 0
    clickable: true
    text: `${item.getPrefix(item.isMe)} ${nick.text}: ${item.title}`

    Picture {
        size: 16
        source: Assets.url("mail_16x16")
        opacity: root.unread ? 1 : 0.4
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            id: party

            y: root.twoLines ? Theme.spacingSmall : 0
            width: root.twoLines ? date.x - Theme.spacing : 190
            height: root.twoLines ? 22 : parent.height
            spacing: Theme.spacingSmall + 2

            LineLabel {
                Layout.fillWidth: false
                text: root.item.getPrefix(root.item.isMe)
                styleName: StyleName.smallText
            }

            QXUserNick {
                id: nick

                user: root.item.user
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
            }
        }

        LineLabel {
            x: root.twoLines ? 0 : party.width + Theme.spacing
            y: root.twoLines ? party.y + party.height : 0
            width: (root.twoLines ? parent.width : date.x - Theme.spacing) - x
            height: party.height
            text: root.item.title
            styleName: root.unread ? StyleName.base : StyleName.baseTextPassiv
            verticalAlignment: Text.AlignVCenter
        }

        LineLabel {
            id: date

            anchors.right: parent.right
            anchors.verticalCenter: party.verticalCenter
            text: root.item.date
            styleName: StyleName.smallText
        }
    }

    // Always there, since a finger does not hover.
    QXMailItemDeleteBut {
        objectName: "delete:" + root.item.id
        Layout.fillHeight: true
        Layout.leftMargin: -Theme.spacing
        onClicked: root.deleteClicked()
    }
}
