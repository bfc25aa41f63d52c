import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpUserInfo popup

    title: qsTrId("profile_user_title")
    maximumWidth: 450
    maximumHeight: 620
    fill: true
    spacing: Theme.spacing

    UserCard {
        user: root.popup.user
        caption: UserTexts.presence(user.online, user.et)
        showsMoney: false
    }

    PlainLabel {
        Layout.topMargin: Theme.spacingSmall
        text: qsTrId("profile_tab_presents")
        styleName: StyleName.middle
    }

    PageHost {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 160
        page: root.popup.page
    }

    Link {
        objectName: "hostLink"
        Layout.alignment: Qt.AlignHCenter
        text: qsTrId("profile_host_page")
        onClicked: root.popup.openHostPage()
    }
}
