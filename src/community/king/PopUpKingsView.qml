import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpKings popup

    title: qsTrId("election_crowns_title")
    maximumWidth: 460
    maximumHeight: 680
    fill: true
    lit: true

    BarKings {
        onSelectedChanged: root.popup.selected = selected

        Binding on selected {
            value: root.popup.selected
        }
    }

    PageHost {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.bottomMargin: -Theme.spacing
        implicitHeight: 360
        page: root.popup.page
    }
}
