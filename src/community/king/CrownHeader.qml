import QtQuick
import Vorlano
import Vorlano.Ui

// The crown of the king or the queen, beside the user who wears it or wants to.
ElectionHeader {
    id: root

    required property bool isKing
    property alias caption: captionLabel.text
    property alias user: nick.user

    picture: isKing ? "king_120x90" : "crown_120x90"

    PlainLabel {
        id: captionLabel

        styleName: StyleName.baseTextPassiv
    }

    QXUserNick {
        id: nick

        visible: user !== null
        fontSize: Theme.fontBig
    }
}
