import QtQuick
import Vorlano
import Vorlano.Ui

// The frame of a sub-camera request: who is on its other side, what about, and how long it has left.
QXPopupSkin {
    id: root

    readonly property SubCamPopup request: hostComponent as SubCamPopup
    property alias text: body.text

    spacing: Theme.padding

    NoticeBody {
        id: body

        picture: "notice_camera"
        user: root.request.user
    }

    ProgressLine {
        objectName: "countdown"
        value: root.request.waitPercent / 100
        Accessible.name: qsTrId("broadcast_time_left")
    }
}
