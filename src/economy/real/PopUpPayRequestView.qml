import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpPayRequest popup

    title: qsTrId("reals_request_title")
    maximumWidth: 380

    buttons: GreenBut {
        objectName: "send"
        title: qsTrId("reals_request_send")
        onClicked: root.popup.send(accaunt.text)
    }

    PlainLabel {
        text: qsTrId("reals_request_question")
        styleName: StyleName.midText
    }

    MyTextInput {
        id: accaunt

        objectName: "accaunt"
        focus: true
        placeholderText: qsTrId("reals_request_account")
        onAccepted: root.popup.send(text)
    }

    ValueRow {
        label: qsTrId("reals_request_least")
        value: RealUtils.getRealStr(RealUtils.leastPayout)
    }
}
