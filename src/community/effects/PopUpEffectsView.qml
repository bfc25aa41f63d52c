pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpEffects popup

    title: qsTrId("effects_title")
    maximumWidth: 400

    SubjectCard {
        picture: "magic"
        user: root.popup.user
        text: tiles.count > 0 ? qsTrId("effects_hint") : qsTrId("effects_none")
    }

    Grid {
        id: grid

        Layout.fillWidth: true
        visible: tiles.count > 0
        columns: 3
        spacing: Theme.spacing

        Repeater {
            id: tiles

            model: root.popup.meEffects

            EffectItem {
                required property EffectSlot modelData

                width: Math.floor((grid.width + grid.spacing) / grid.columns) - grid.spacing
                effect: modelData
                onClicked: root.popup.choose(effect)
            }
        }
    }
}
