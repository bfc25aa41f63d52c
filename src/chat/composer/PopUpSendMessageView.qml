import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpSendMessage popup

    title: qsTrId("composer_title")
    maximumWidth: 460
    spacing: Theme.spacing

    MyTextInput {
        id: textArea

        objectName: "textArea"
        focus: true
        placeholderText: qsTrId("composer_message")
        // Not bound: the draft is only what the composer comes back with.
        Component.onCompleted: text = root.popup.draft
        onAccepted: root.popup.send(text)
    }

    SideBySide {
        spacing: Theme.spacingLarge

        PlainLabel {
            text: qsTrId("composer_message_hint")
            styleName: StyleName.smallText
        }

        PriceButton {
            objectName: "sendBut"
            label: qsTrId("composer_send")
            fillColor: Theme.blueFill
            horizontalPadding: Theme.padding
            onClicked: root.popup.send(textArea.text)
        }
    }

    DelimetrLight {
        Layout.topMargin: Theme.spacing
        Layout.bottomMargin: Theme.spacingSmall
    }

    PlainLabel {
        text: qsTrId("composer_nick")
        styleName: StyleName.base
    }

    RowLayout {
        spacing: Theme.spacing

        MyTextInput {
            id: nameInput

            objectName: "nameInput"
            placeholderText: qsTrId("nick_new")
            maxChars: root.popup.nickMaxLength
            // Not bound: a refusal puts the user's nick back, and must leave what was typed.
            Component.onCompleted: text = QX.me.nick
        }

        PriceButton {
            objectName: "nickBut"
            label: qsTrId("nick_change")
            price: QX.me.changeNickPrice
            onClicked: root.popup.buyNick(nameInput.text)
        }
    }

    PlainLabel {
        text: qsTrId("composer_nick_hint")
        styleName: StyleName.smallText
    }
}
