import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A candidate or a sponsor in a list: their place, their nick and their bank.
ListRow {
    id: root

    required property int index
    required property QXQueenCandidateModel item

    signal chosen(QXUser user)

    objectName: "bank:" + item.user.id
    // An entry that came without its user leaves nobody to act on.
    clickable: item.user.id !== ""
    text: `${nick.text}, ${QXMoney.getMoneyStrFull2(item.bank)}`

    onClicked: {
        if (clickable)
            chosen(item.user);
    }

    PlaceLabel {
        index: root.index
    }

    QXUserNick {
        id: nick

        user: root.item.user
        fontSize: Theme.fontBase
    }

    LineLabel {
        Layout.minimumWidth: implicitWidth
        Layout.rightMargin: -Theme.spacingSmall
        text: root.item.bank
        styleName: StyleName.baseTextYellow
        horizontalAlignment: Text.AlignRight
    }

    Picture {
        size: 18
        source: Assets.url("point_18x18")
    }
}
