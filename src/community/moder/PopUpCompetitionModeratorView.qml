pragma ComponentBehavior: Bound
import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpCompetitionModerator popup

    title: qsTrId("police_election_title")
    maximumWidth: 460
    maximumHeight: 640
    fill: true

    ElectionHeader {
        visible: !root.popup.loading
        picture: "shield"

        PlainLabel {
            text: qsTrId("election_time_left")
            styleName: StyleName.baseTextPassiv
        }

        LineLabel {
            text: root.popup.timeLeft
            styleName: StyleName.big2
        }

        Link {
            objectName: "policeLink"
            text: qsTrId("police_list_title")
            onClicked: root.popup.showPolice()
        }
    }

    ListPane {
        objectName: "list"
        model: root.popup.provider
        loading: root.popup.loading
        emptyText: qsTrId("election_no_candidates")

        delegate: ModerCandidateItem {
            onVoted: isFor => root.popup.vote(item.user.id, isFor)
        }
    }

    buttons: [
        GreenBut {
            objectName: "rulesBut"
            visible: !root.popup.loading
            title: qsTrId("police_how_to_stand")
            onClicked: root.popup.showRules()
        }
    ]
}
