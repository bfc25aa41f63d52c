import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The head of a popup that does something to a user: a picture, the user's nick if there is one, and an explanation.
SideBySide {
    id: root

    // The name of the picture.
    property string picture
    property alias user: nick.user
    property alias text: explanation.text

    spacing: Theme.spacingLarge

    Illustration {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 64
        implicitHeight: 64
        source: Assets.url(root.picture)
    }

    ColumnLayout {
        spacing: Theme.spacingSmall

        QXUserNick {
            id: nick

            visible: user !== null
            fontSize: Theme.fontMid
        }

        PlainLabel {
            id: explanation

            styleName: nick.user ? StyleName.baseTextPassiv : StyleName.baseText
        }
    }
}
