import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopUpChangeNick popup

    title: popup.getTitle(popup.user.id)
    maximumWidth: 300

    ValueRow {
        label: qsTrId("nick_current")
        value: root.popup.user.nick
    }

    MyTextInput {
        id: inputNick

        objectName: "inputNick"
        focus: true
        placeholderText: qsTrId("nick_new")
        restrict: root.popup.nickAlphabet
        maxChars: root.popup.nickMaxLength
        onAccepted: root.popup.send(text)
    }

    buttons: [
        QXPriceBut {
            objectName: "changeNickBut"
            title: qsTrId("nick_change")
            price: root.popup.price
            onClicked: root.popup.send(inputNick.text)
        }
    ]
}
