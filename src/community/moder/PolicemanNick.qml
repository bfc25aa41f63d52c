import Vorlano
import Vorlano.Ui

// A nick in a column of moderators, high enough for a finger. Without a user it takes no room.
QXUserNick {
    visible: user !== null
    padding: Theme.spacing
    fontSize: Theme.fontMid
}
