import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpClearEffect popup
    // Null when the link that opens this popup has outlived its effect.
    readonly property EffectSlot effect: QX.me.currentEffect?.slot ?? null

    title: qsTrId("remove_paternoster")
    maximumWidth: 300

    SubjectCard {
        picture: root.effect?.icon ?? "magic"
        text: root.effect ? qsTrId("effects_clear_hint").arg(OutsideText.isolated(root.effect.title)) : qsTrId("you_are_not_enchanted")
    }

    buttons: [
        QXPriceBut {
            objectName: "buy"
            title: qsTrId("effects_clear")
            price: root.effect ? root.popup.getPrice(root.effect.price, root.effect.onlyModer) : ""
            dimmed: !root.effect
            onClicked: root.popup.buy()
        }
    ]
}
