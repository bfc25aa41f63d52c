import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A candidate or a sponsor in a list: their place, their nick and their bank.
ListRow {
    id: root

    required property int index
    required property QXQueenCandidateModel item

    objectName: "bank:" + item.user.id
    clickable: true
    // An entry that came without its user leaves nobody to act on.
    enabled: item.user.id !== ""
    text: `${nick.text}, ${QXMoney.getMoneyStrFull2(item.bank)}`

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
