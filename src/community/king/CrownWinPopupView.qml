pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property CrownWinPopup popup

    title: popup.isKing ? qsTrId("election_king_won") : qsTrId("election_queen_won")
    lit: true

    CrownHeader {
        isKing: root.popup.isKing
        caption: qsTrId("election_crown_goes_to")
        user: root.popup.queen
    }

    Card {
        CoinsRow {
            label: qsTrId("election_prize")
            coins: root.popup.prize
        }

        ValueRow {
            label: qsTrId("profile_fame")
            value: root.popup.fame

            Picture {
                size: 16
                Layout.leftMargin: 2
                source: Assets.url("megaphone_16x16")
            }
        }
    }

    LineLabel {
        text: qsTrId("election_sponsors")
        styleName: StyleName.base
    }

    ListPane {
        objectName: "list"
        // A long list ends in half a row, which shows that it scrolls.
        Layout.preferredHeight: (Math.min(count, 4.5) || 2) * (Theme.touchSize + spacing) - spacing
        model: root.popup.provider
        emptyText: qsTrId("election_no_sponsors")

        delegate: QXQueenSponsorItem {
            popup: root.popup
        }
    }

    QXQueenRulersBut {
        Layout.topMargin: -Theme.spacing
        Layout.bottomMargin: -Theme.spacing
    }
}
