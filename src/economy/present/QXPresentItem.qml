import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// One offer of the shop. A tap buys it.
ButtonBase {
    id: root

    required property QXPresentBuyModel item

    objectName: item.slot.id
    text: item.slot.title
    horizontalPadding: Theme.spacingSmall
    bottomPadding: Theme.spacing

    Accessible.name: `${text}, ${QXMoney.getMoneyStrFull2(item.slot.price)}`

    onClicked: item.send()

    background: Rectangle {
        radius: root.radius
        color: root.over ? Theme.tileOver : Theme.surfaceRaised
    }

    contentItem: ColumnLayout {
        spacing: 0

        PresentPicture {
            slot: root.item.slot
        }

        LineLabel {
            Layout.fillHeight: true
            text: root.text
            color: root.over ? Theme.textOnPage : Theme.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            Accessible.ignored: true
        }

        PriceTag {
            Layout.alignment: Qt.AlignHCenter
            price: root.item.slot.price
            currency: Assets.url("point_18x18")
            color: Theme.surfaceSunken
        }
    }
}
