import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The moderators of one rank under a heading. Without any it takes no room.
ColumnLayout {
    id: root

    property alias title: heading.text
    required property SharedListModel users

    visible: users.count > 0
    spacing: Theme.spacing

    LineLabel {
        id: heading

        styleName: StyleName.baseTextPassiv
    }

    Card {
        padding: Theme.spacingSmall
        spacing: 0

        Repeater {
            model: root.users

            PolicemanNick {
                required property QXUser item

                user: item
            }
        }
    }
}
