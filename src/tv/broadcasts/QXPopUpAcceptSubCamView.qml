import QtQuick
import Vorlano
import Vorlano.Ui

SubCamFrame {
    id: root

    required property QXPopUpAcceptSubCam popup

    title: qsTrId("broadcast_request_title")
    text: qsTrId("broadcast_request_text")
    maximumWidth: 460

    buttons: [
        GreenBut {
            objectName: "accept"
            title: qsTrId("broadcast_accept")
            onClicked: root.popup.accept()
        },
        BlueBut {
            objectName: "decline"
            title: qsTrId("broadcast_decline")
            onClicked: root.popup.hide()
        },
        OrangeBut {
            objectName: "ignore"
            title: qsTrId("broadcast_ignore")
            onClicked: root.popup.ignore()
        }
    ]
}
