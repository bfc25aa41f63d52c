import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpModerRulers popup

    title: qsTrId("election_rules")
    maximumWidth: 460

    RuleList {
        text: root.popup.rules
    }

    buttons: [
        QXPriceBut {
            objectName: "nominateBut"
            title: qsTrId("police_stand")
            price: root.popup.price
            onClicked: root.popup.nominate()
        }
    ]
}
