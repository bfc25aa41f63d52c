import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A candidate for the police: their place, nick and net votes, and the two arrows to vote with.
ListRow {
    id: root

    required property int index
    required property ModerCandidateModel item

    signal voted(bool isFor)

    objectName: "candidate:" + item.user.id
    rightPadding: Theme.spacingSmall
    verticalPadding: Theme.spacingSmall
    hoverEnabled: true
    text: `${nick.text}, ${votes.text}`

    PlaceLabel {
        index: root.index
    }

    ColumnLayout {
        spacing: 0

        QXUserNick {
            id: nick

            user: root.item.user
            fontSize: Theme.fontBase
        }

        LineLabel {
            id: votes

            text: qsTrId("police_votes").arg(root.item.stakes)
            styleName: StyleName.smallText
        }
    }

    Row {
        // An entry that came without its user leaves nobody to vote for.
        enabled: root.item.user.id !== ""

        FlatBut {
            objectName: "arrow_up:" + root.item.user.id
            width: Theme.touchSize
            height: Theme.touchSize
            inset: 2
            fillColor: Qt.alpha(Theme.success, 0.14)
            icon.source: Assets.url("arrow_green")
            Accessible.name: qsTrId("police_vote_for")
            onClicked: root.voted(true)
        }

        FlatBut {
            objectName: "arrow_down:" + root.item.user.id
            width: Theme.touchSize
            height: Theme.touchSize
            inset: 2
            fillColor: Qt.alpha(Theme.danger, 0.14)
            icon.source: Assets.url("arrow_red")
            Accessible.name: qsTrId("police_vote_against")
            onClicked: root.voted(false)
        }
    }
}
