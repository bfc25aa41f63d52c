import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpModeratorRemoveByRec popup

    title: qsTrId("police_removed_title")
    maximumWidth: 380

    SubjectCard {
        picture: "shield_lost"
        user: root.popup.user
        text: qsTrId("police_removed_text")
    }
}
