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
        restrict: root.popup.getRestrict(root.popup.user.id)
        maxChars: root.popup.getMaxChar(root.popup.user.id)
        onAccepted: root.popup.send(text)
    }

    buttons: [
        QXPriceBut {
            objectName: "changeNickBut"
            title: qsTrId("nick_change")
            price: root.popup.getPrice(QX.me.changeNickPrice)
            onClicked: root.popup.send(inputNick.text)
        }
    ]
}
