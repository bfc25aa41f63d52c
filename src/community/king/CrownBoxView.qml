import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

ColumnLayout {
    id: root

    required property CrownBox page

    readonly property Component kingRow: QXKingCandidateItem {}
    readonly property Component queenRow: QXQueenCandidateItem {}

    spacing: Theme.spacing

    CrownHeader {
        visible: !root.page.loading
        isKing: root.page.isKing
        caption: !user ? qsTrId("election_throne_vacant") : isKing ? qsTrId("election_king_now")
                                                                   : qsTrId("election_queen_now")
        user: root.page.queen
    }

    Card {
        visible: !root.page.loading

        ValueRow {
            label: qsTrId("election_time_left")
            value: root.page.timeLeft
        }

        CoinsRow {
            label: qsTrId("election_total")
            coins: root.page.totalMoney
        }

        CoinsRow {
            label: qsTrId("election_max_stake")
            coins: root.page.maxStake
        }
    }

    ListPane {
        objectName: "list"
        model: root.page.provider
        loading: root.page.loading
        emptyText: qsTrId("election_no_candidates")
        delegate: root.page.isKing ? root.kingRow : root.queenRow
    }

    QXQueenRulersBut {
        visible: !root.page.loading
    }
}
