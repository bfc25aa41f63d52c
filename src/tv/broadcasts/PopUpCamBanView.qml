import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpCamBan popup

    title: qsTrId("broadcast_camera_ban_title")

    NoticeBody {
        picture: "police_for_guest"
        user: root.popup.user
        text: qsTrId("broadcast_camera_ban_text").arg(root.popup.timeText)
    }
}
