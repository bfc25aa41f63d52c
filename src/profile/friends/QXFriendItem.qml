import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A friend, and whether they are online. The row is higher in a narrow list, for a finger.
ListRow {
    id: root

    required property QXUser item
    readonly property color statusColor: getTextColor(item.online)

    function getTextColor(online: bool): color {
        return online ? "#578200" : "#b23f00";
    }

    objectName: "friend:" + item.id
    height: width < 480 ? Theme.touchSize : 30
    verticalPadding: 0
    clickable: true
    text: `${nick.text}, ${status.text}`

    QXUserNick {
        id: nick

        user: root.item
        fontSize: Theme.fontBase
    }

    LineLabel {
        id: status

        Layout.minimumWidth: implicitWidth
        text: root.item.online ? qsTrId("profile_online") : qsTrId("profile_offline")
        styleName: StyleName.small
        color: Theme.raised(root.statusColor)
        horizontalAlignment: Text.AlignRight
    }
}
