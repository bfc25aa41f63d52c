pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

ColumnLayout {
    id: root

    required property BoxFriends page

    spacing: Theme.spacingSmall

    LineLabel {
        visible: list.count > 0
        topPadding: Theme.spacing
        bottomPadding: Theme.spacing
        text: qsTrId("friends_count").arg(list.count)
        styleName: StyleName.baseTextPassiv
    }

    ListPane {
        id: list

        objectName: "list"
        model: root.page.provider
        loading: root.page.loading
        emptyText: qsTrId("friends_none")

        delegate: QXFriendItem {
            onClicked: root.page.showMenu(item)
        }
    }
}
