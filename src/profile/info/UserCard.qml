import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A user at a glance: who they are, their fame, their reputation and their VIP time.
Card {
    id: root

    required property QXUser user
    // The line under the nick.
    property alias caption: captionLabel.text
    property alias showsMoney: money.visible
    readonly property string vipTimeLeft: UserTexts.vipTimeLeft(user.vipTime, user.vipDuration, timer.serverTime)

    component Caption: LineLabel {
        Layout.fillWidth: false
        styleName: StyleName.baseTextPassiv
    }

    spacing: Theme.spacingLarge

    ServerTimer {
        id: timer

        running: root.visible
    }

    SideBySide {
        spacing: Theme.spacingLarge

        Rectangle {
            implicitWidth: 52
            implicitHeight: 52
            radius: width / 2
            color: Theme.accentSoft
            border.color: Theme.gold
            border.width: root.vipTimeLeft === "" ? 0 : 2

            Picture {
                anchors.centerIn: parent
                size: 34
                source: Assets.url(root.user.sex ? "portrait_female" : "portrait_male")
            }
        }

        ColumnLayout {
            spacing: 2

            QXUserNick {
                objectName: "cardNick"
                user: root.user
                fontSize: Theme.fontMid + 2
                lineBreak: "toFit"
                // One's own nick leads to the profile, and this is the profile.
                enabled: root.user !== QX.me
                opacity: 1
            }

            PlainLabel {
                id: captionLabel

                styleName: StyleName.smallText
            }
        }
    }

    GridLayout {
        columns: 2
        columnSpacing: Theme.padding
        rowSpacing: Theme.spacing

        Caption {
            visible: money.visible
            text: qsTrId("profile_coins")
        }

        QXMoneyView {
            id: money

            objectName: "cardMoney"
            amount: root.user.money
        }

        Caption {
            text: qsTrId("profile_fame")
        }

        QXFameLine {
            user: root.user
        }

        Caption {
            text: qsTrId("profile_reputation")
        }

        RecIndicatorUser {
            recs: root.user.myrecs
            fame: root.user.fame
        }

        Caption {
            text: "VIP"
        }

        PlainLabel {
            objectName: "cardVIP"
            text: root.vipTimeLeft === "" ? qsTrId("profile_no_vip") : qsTrId("profile_vip_left").arg(root.vipTimeLeft)
            styleName: root.vipTimeLeft === "" ? StyleName.baseText : StyleName.baseTextYellow
        }
    }
}
