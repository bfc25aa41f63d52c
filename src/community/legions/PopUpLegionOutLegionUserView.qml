import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpLegionOutLegionUser popup

    title: qsTrId("legion_expel_title")
    maximumWidth: 380

    SubjectCard {
        picture: "fanclublogo"
        user: root.popup.user
        text: qsTrId("legion_expel_question")
    }

    buttons: [
        GreenBut {
            objectName: "expelBut"
            title: qsTrId("legion_expel")
            onClicked: root.popup.expel()
        }
    ]
}
