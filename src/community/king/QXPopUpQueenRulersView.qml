import Vorlano
import Vorlano.Ui

QXPopupSkin {
    required property QXPopUpQueenRulers popup

    title: qsTrId("election_rules")
    maximumWidth: 460

    RuleList {
        text: qsTrId("election_crown_rules").arg(qsTrId("menu_king_stake")).arg(qsTrId("menu_queen_stake"))
    }
}
