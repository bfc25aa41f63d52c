import QtQuick
import Vorlano

// One row of the room's user list. All of it answers a tap, however short the nick.
QXUserNick {
    required property QXUser item

    height: 20
    user: item
    textPaddingTop: 0
}
