import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpMeUserInfo popup

    title: qsTrId("profile_title")
    maximumWidth: 700
    maximumHeight: 660
    fill: true

    BarMeUserInfo {
        objectName: "bar"
        onSelectedChanged: root.popup.selected = selected

        Binding on selected {
            value: root.popup.selected
        }
    }

    PageHost {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 120
        page: root.popup.page
    }
}
