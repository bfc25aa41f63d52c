import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopUpWriteMail popup

    title: qsTrId("mail_new_letter")
    maximumWidth: 440
    maximumHeight: 340
    fill: true

    RowLayout {
        spacing: Theme.spacing

        LineLabel {
            Layout.fillWidth: false
            text: qsTrId("message_for")
            styleName: StyleName.baseTextPassiv
        }

        QXUserNick {
            user: root.popup.user
            fontSize: Theme.fontBase
        }
    }

    ScrollTextArea {
        id: input

        objectName: "input"
        Layout.fillHeight: true
        implicitHeight: 64
        focus: true
        placeholderText: qsTrId("mail_letter_text")
        // Not bound: the draft is only what the popup comes back with.
        Component.onCompleted: text = root.popup.draft
    }

    buttons: [
        QXPriceBut {
            objectName: "sendBut"
            title: qsTrId("send_message")
            price: root.popup.price
            onClicked: root.popup.send(input.text)
        }
    ]
}
