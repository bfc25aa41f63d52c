import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpLogin popup

    title: qsTrId("guest_title")

    buttons: [
        GreenBut {
            objectName: "logIn"
            title: qsTrId("guest_sign_in")
            onClicked: root.popup.logIn()
        },
        BlueBut {
            objectName: "showRegistration"
            title: qsTrId("login_to_registration")
            onClicked: root.popup.showRegistration()
        }
    ]

    PlainLabel {
        visible: root.popup.isGuest
        text: qsTrId("guest_members_only")
        styleName: StyleName.middle
    }

    CredentialsIntro {
        text: qsTrId("login_intro")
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
        onEdited: text => root.popup.inputPassword = text
        onAccepted: root.popup.logIn()
    }
}
