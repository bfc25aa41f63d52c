import QtQuick
import Vorlano
import Vorlano.Ui

// The tabs of the user's own profile.
OrangeTabBar {
    selected: "info"

    OrangeTab {
        tabId: "info"
        title: qsTrId("profile_tab_info")
    }

    OrangeTab {
        tabId: "friends"
        title: qsTrId("profile_tab_friends")
    }

    OrangeTab {
        tabId: "presents"
        title: qsTrId("profile_tab_presents")
    }

    OrangeTab {
        tabId: "mails"
        title: QX.me.mailCount > 0 ? `${qsTrId("profile_tab_mails")} (${QX.me.mailCount})` : qsTrId("profile_tab_mails")
    }

    OrangeTab {
        tabId: "privs"
        title: qsTrId("profile_tab_privs")
    }

    OrangeTab {
        tabId: "logins"
        title: qsTrId("profile_tab_logins")
    }
}
