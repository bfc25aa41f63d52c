import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The head of the present shop: the recipient, the buyer's coins and the two tabs.
ColumnLayout {
    id: root

    required property QXUser user
    property alias selected: tabs.selected

    spacing: Theme.spacingLarge

    RowLayout {
        spacing: Theme.spacing

        LineLabel {
            Layout.fillWidth: false
            text: qsTrId("present_recipient")
            styleName: StyleName.baseTextPassiv
        }

        LineLabel {
            text: root.user.nick
            styleName: StyleName.middle
        }

        QXMoneyView {}
    }

    OrangeTabBar {
        id: tabs

        selected: "presents"

        OrangeTab {
            tabId: "presents"
            title: qsTrId("present_tab_shop")
        }

        OrangeTab {
            tabId: "userPresents"
            title: qsTrId("present_tab_received")
        }
    }
}
