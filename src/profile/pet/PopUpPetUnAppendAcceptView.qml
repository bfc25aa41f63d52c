import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpPetUnAppendAccept popup
    readonly property PetModel pet: popup.pet

    title: pet.title
    maximumWidth: 280

    PetAvatar {
        Layout.alignment: Qt.AlignHCenter
        source: root.pet.getClip(root.pet.mood, root.pet.alcohol, root.pet.hangover, root.pet.isAppend, root.pet.state,
                                 root.pet.beaten, root.pet.ill, root.pet.workTime)
    }

    PlainLabel {
        text: qsTrId("pet_take_off_question")
        horizontalAlignment: Text.AlignHCenter
    }

    buttons: [
        GreenBut {
            objectName: "beatBut"
            title: qsTrId("pet_take_off")
            onClicked: root.popup.accept()
        }
    ]
}
