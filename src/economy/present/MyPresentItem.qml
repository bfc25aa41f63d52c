import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// One of the user's own presents, with the button that sells it.
UserPresentItem {
    id: root

    QXPriceBut {
        objectName: `sell:${root.item.id}`
        Layout.fillWidth: true
        leftPadding: Theme.spacingSmall
        title: qsTrId("present_sell")
        price: root.item.slot ? root.item.resale(root.item.slot.price) : ""
        onClicked: root.item.sell()
    }
}
