import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpPresent popup

    title: qsTrId("present_shop_title")
    maximumWidth: 660
    maximumHeight: 600
    fill: true
    lit: true

    BarBuyPresents {
        user: root.popup.user
        onSelectedChanged: root.popup.selected = selected

        Binding on selected {
            value: root.popup.selected
        }
    }

    PageHost {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 120
        page: root.popup.page
    }
}
