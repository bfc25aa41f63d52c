import QtQuick
import Vorlano
import Vorlano.Ui

SubCamFrame {
    id: root

    required property QXPopUpWaitResponseSubCam popup

    title: qsTrId("broadcast_wait_title")
    text: qsTrId("broadcast_wait_text")

    buttons: BlueBut {
        objectName: "withdraw"
        title: qsTrId("broadcast_withdraw")
        onClicked: root.popup.hide()
    }
}
