pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

Item {
    id: root

    required property BoxMails page

    Placeholder {
        objectName: "loadLabel"
        anchors.centerIn: parent
        width: parent.width
        visible: root.page.state !== BoxMails.Normal
        loading: root.page.state === BoxMails.Loading
        emptyText: qsTrId("you_have_no_messages")
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.page.state === BoxMails.Normal
        spacing: Theme.spacingSmall

        RowLayout {
            Layout.minimumHeight: showAll.implicitHeight

            LineLabel {
                text: root.page.loadAll ? qsTrId("mail_all_count").arg(list.count) : qsTrId("mail_new_count").arg(root.page.unread)
                styleName: StyleName.baseTextPassiv
            }

            Link {
                id: showAll

                objectName: "showAll"
                Layout.fillWidth: false
                visible: !root.page.loadAll
                text: qsTrId("mail_show_all")
                onClicked: root.page.showAll()
            }
        }

        ListPane {
            id: list

            objectName: "list"
            model: root.page.provider

            delegate: QXMailItem {
                onClicked: root.page.open(item)
                onDeleteClicked: root.page.remove(item.id)
            }
        }
    }
}
