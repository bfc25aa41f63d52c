import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpStopToGuest popup

    title: qsTrId("guest_title")

    buttons: GreenBut {
        objectName: "signIn"
        text: qsTrId("guest_sign_in")
        onClicked: root.popup.signIn()
    }

    SideBySide {
        spacing: Theme.padding

        Illustration {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 96
            implicitHeight: 96
            padding: Theme.spacingLarge
            source: Assets.url("guest")
        }

        ColumnLayout {
            spacing: Theme.spacing

            PlainLabel {
                text: qsTrId("guest_members_only")
                styleName: StyleName.middle
            }

            PlainLabel {
                text: root.popup.descr || qsTrId("guest_benefits")
            }
        }
    }

    PlainLabel {
        text: qsTrId("guest_account_hint")
        styleName: StyleName.baseTextPassiv
    }
}
