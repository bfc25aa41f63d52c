import QtQuick
import Vorlano.Ui

// The tabs of the present shop.
OrangeTabBar {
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
