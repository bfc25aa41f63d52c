import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The tile of one effect: its picture, its name and its price.
ButtonBase {
    id: root

    required property EffectSlot effect

    horizontalPadding: Theme.spacingSmall
    verticalPadding: Theme.spacing
    text: effect.baseTitle

    Accessible.description: QXMoney.getMoneyStrFull2(effect.price)

    contentItem: ColumnLayout {
        spacing: 3

        Picture {
            Layout.alignment: Qt.AlignHCenter
            size: 48
            source: Assets.url(root.effect.icon)
        }

        LineLabel {
            text: root.text
            styleName: StyleName.base
            color: root.over ? Theme.textOnPage : Theme.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }

        PriceTag {
            Layout.alignment: Qt.AlignHCenter
            color: Theme.surfaceSunken
            price: root.effect.price
            currency: Assets.url("point_18x18")
        }
    }

    background: Rectangle {
        radius: root.radius
        color: root.over ? Theme.tileOver : root.down ? Theme.outline : Theme.surfaceRaised
    }
}
