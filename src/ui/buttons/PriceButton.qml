import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A flat button with a caption and a price in coins.
FlatButtonBase {
    id: root

    property string price

    rightPadding: price === "" ? leftPadding : 6

    Accessible.name: `${label} ${price}`.trim()

    contentItem: CenteredRow {
        LineLabel {
            text: root.label
            styleName: StyleName.base
            color: root.color
            Accessible.ignored: true
        }

        PriceTag {
            Layout.minimumWidth: implicitWidth
            price: root.price
            currency: Assets.url("point_18x18")
        }
    }
}
