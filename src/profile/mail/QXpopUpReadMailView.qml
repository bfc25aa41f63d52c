import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXpopUpReadMail popup
    readonly property QXMailModel mail: popup.mail
    readonly property bool loading: popup.state === QXpopUpReadMail.Loading

    title: qsTrId("mail_letter")
    maximumWidth: 400
    maximumHeight: 400
    fill: true
    spacing: Theme.spacing

    Placeholder {
        visible: root.loading
        loading: true
    }

    RowLayout {
        visible: !root.loading
        spacing: Theme.spacing

        LineLabel {
            Layout.fillWidth: false
            text: root.mail.getPrefix(root.mail.isMe)
            styleName: StyleName.baseTextPassiv
        }

        QXUserNick {
            user: root.mail.user
            fontSize: Theme.fontBase
        }

        LineLabel {
            Layout.minimumWidth: implicitWidth
            text: root.mail.date
            styleName: StyleName.smallText
            horizontalAlignment: Text.AlignRight
        }
    }

    TextAreaBgInputSkin {
        Layout.fillHeight: true
        implicitHeight: 64
        visible: !root.loading

        contentItem: RichTextView {
            objectName: "body"
            flow: root.popup.body
            ground: Theme.surfaceRaised
            followsEnd: false
        }
    }

    ScrollTextArea {
        id: input

        objectName: "input"
        implicitHeight: 72
        visible: !root.loading
        placeholderText: root.mail.isMe ? qsTrId("mail_letter_text") : qsTrId("mail_reply_text")
        // Not bound: the draft is only what the popup comes back with.
        Component.onCompleted: text = root.popup.draft
    }

    buttons: [
        QXPriceBut {
            objectName: "sendBut"
            visible: !root.loading
            title: root.popup.getSendButTitle(root.mail.isMe)
            price: root.popup.price
            onClicked: root.popup.send(input.text)
        }
    ]
}
