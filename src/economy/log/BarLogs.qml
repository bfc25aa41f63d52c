import QtQuick
import Vorlano.Ui

// The tabs of the log viewer.
OrangeTabBar {
    selected: "money"

    OrangeTab {
        tabId: "money"
        title: qsTrId("logs_tab_money")
    }

    OrangeTab {
        tabId: "reals"
        title: qsTrId("logs_tab_reals")
    }

    OrangeTab {
        tabId: "realsOut"
        title: qsTrId("logs_tab_payouts")
    }

    OrangeTab {
        tabId: "logins"
        title: qsTrId("logs_tab_logins")
    }
}
