import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The link to the rules of the king's and the queen's elections.
Link {
    objectName: "rulersBut"
    Layout.alignment: Qt.AlignHCenter
    text: qsTrId("election_rules")

    onClicked: CrownPopups.showRules()
}
