import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpBuyVIP popup
    readonly property string timeLeft: UserTexts.vipTimeLeft(QX.me.vipTime, QX.me.vipDuration, timer.serverTime)

    title: qsTrId("profile_vip_title")
    maximumWidth: 340

    ServerTimer {
        id: timer

        running: root.popup.onDisplay
    }

    Picture {
        Layout.alignment: Qt.AlignHCenter
        size: 88
        source: Assets.url("vip_crown")
    }

    PlainLabel {
        objectName: "vipState"
        text: root.timeLeft === "" ? qsTrId("profile_you_are_not_vip") : qsTrId("profile_you_are_vip").arg(root.timeLeft)
        styleName: StyleName.midLevel
        horizontalAlignment: Text.AlignHCenter
    }

    PlainLabel {
        text: qsTrId("tv_vip_benefits")
        styleName: StyleName.baseTextPassiv
        horizontalAlignment: Text.AlignHCenter
    }
}
