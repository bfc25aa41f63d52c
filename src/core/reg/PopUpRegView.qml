import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpReg popup
    readonly property bool isFull: popup.state === PopUpReg.Full

    onIsFullChanged: secretKey.hasFocus = isFull

    buttons: [
        GreenBut {
            objectName: "reg"
            visible: root.isFull
            title: qsTrId("reg_register")
            onClicked: root.popup.reg()
        },
        BlueBut {
            objectName: "showLogin"
            title: qsTrId("reg_to_login")
            onClicked: root.popup.showLogin()
        }
    ]

    CredentialsIntro {
        text: root.isFull ? qsTrId("reg_key_sent") : qsTrId("reg_intro")
    }

    CredentialsField {
        inputName: "inputEmail"
        defaultText: qsTrId("login_email")
        hasFocus: true
        error: root.popup.errorEmail ? qsTrId("login_error_email") : ""
        onEdited: text => root.popup.inputEmail = text
        onAccepted: password.hasFocus = true
    }

    CredentialsField {
        id: password

        inputName: "inputPassword"
        defaultText: qsTrId("login_password")
        isPass: true
        error: root.popup.errorNoPass ? qsTrId("reg_error_no_password")
                                      : root.popup.shortPass ? qsTrId("reg_error_short_password") : ""
        onEdited: text => root.popup.inputPassword = text
        onAccepted: confirmation.hasFocus = true
    }

    CredentialsField {
        id: confirmation

        inputName: "inputPasswordAccept"
        defaultText: qsTrId("reg_password_again")
        isPass: true
        error: root.popup.errorAcceptPass ? qsTrId("reg_error_passwords_differ") : ""
        onEdited: text => root.popup.inputPasswordAccept = text
        onAccepted: root.popup.sendSecretKey()
    }

    GreenBut {
        objectName: "sendSecretKey"
        Layout.fillWidth: true
        title: root.isFull ? qsTrId("reg_send_key_again") : qsTrId("reg_send_key")
        onClicked: root.popup.sendSecretKey()
    }

    CredentialsField {
        id: secretKey

        inputName: "inputSecretKey"
        visible: root.isFull
        defaultText: qsTrId("reg_secret_key")
        error: root.popup.errorSekretKey ? qsTrId("reg_error_secret_key") : ""
        onEdited: text => root.popup.inputSecretKey = text
        onAccepted: root.popup.reg()
    }
}
