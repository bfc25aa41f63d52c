import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopUpUserInfo popup

    title: qsTrId("admin_record_title")
    maximumWidth: 500
    maximumHeight: 560
    fill: true

    ValueRow {
        visible: root.popup.ownerUser !== null
        label: qsTrId("admin_record_owner")

        QXUserNick {
            user: root.popup.ownerUser
        }
    }

    ScrollTextArea {
        objectName: "infoTxt"
        Layout.fillHeight: true
        readOnly: true
        text: root.popup.infoTxt
        Accessible.name: root.title

        Placeholder {
            anchors.centerIn: parent
            width: parent.width
            visible: root.popup.infoTxt === ""
            loading: root.popup.loading
        }
    }
}
