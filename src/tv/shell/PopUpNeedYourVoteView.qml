import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpNeedYourVote popup

    title: qsTrId("tv_vote_title")
    maximumWidth: 360

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.spacing

        Repeater {
            model: 5

            Picture {
                size: 36
                source: Assets.url("rating_star")
            }
        }
    }

    PlainLabel {
        text: qsTrId("tv_vote_text")
        styleName: StyleName.midText
        horizontalAlignment: Text.AlignHCenter
    }

    buttons: GreenBut {
        objectName: "vote"
        title: qsTrId("tv_vote")
        onClicked: root.popup.vote()
    }
}
