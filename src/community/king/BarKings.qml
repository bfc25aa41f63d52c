import Vorlano.Ui

// The tabs of the two elections by stakes.
OrangeTabBar {
    objectName: "tabs"
    selected: "queen"

    OrangeTab {
        tabId: "king"
        title: qsTrId("election_king")
    }

    OrangeTab {
        tabId: "queen"
        title: qsTrId("election_queen")
    }
}
