import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpPrivs popup

    title: `${qsTrId("privs_title")}: ${OutsideText.isolated(popup.user.nick)}`
    maximumWidth: parent.width || Screen.width
    fill: true
    padding: Theme.spacingLarge

    PageHost {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 120
        page: root.popup.page
    }
}
