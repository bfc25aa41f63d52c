pragma ComponentBehavior: Bound

import QtQuick
import Vorlano
import Vorlano.Ui

// The members of the room that is shown. It takes no room while there are none.
ListPane {
    id: root

    required property SharedListModel users

    objectName: "chatUsers"
    visible: users.count > 0
    spacing: 0
    model: users

    Accessible.name: qsTrId("chat_users")

    delegate: QXChatUserItem {
        width: root.rowWidth
    }
}
