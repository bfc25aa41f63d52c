import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// The green button of a paid action: a caption, then the price beside the picture of its currency.
ButtonBase {
    id: root

    property alias title: root.text
    property string price
    // The least width of the price area, to line up the prices of several buttons.
    property int priceWidth: 0
    property url currency
    // A short highlighted text between the caption and the price.
    property string remark
    property color fillColor: Theme.greenFill
    // Draws the button at half opacity, until the pointer enters it, but leaves it working; `enabled` stops it.
    property bool dimmed: false
    property bool pointedAtSinceDimmed: false

    implicitHeight: 37
    leftPadding: Theme.spacingLarge
    rightPadding: price === "" ? Theme.spacingLarge : 5
    opacity: !enabled || (dimmed && !pointedAtSinceDimmed) ? Theme.disabledOpacity : 1

    Accessible.name: `${text} ${remark} ${price}`.trim()

    onDimmedChanged: pointedAtSinceDimmed = false
    onOverChanged: pointedAtSinceDimmed = pointedAtSinceDimmed || over

    contentItem: RowLayout {
        spacing: Theme.spacing

        ButtonCaption {
            visible: text !== ""
            text: root.text
        }

        ButtonCaption {
            Layout.fillWidth: false
            visible: text !== ""
            text: root.remark
            color: Qt.lighter(Theme.gold, 1.25)
        }

        PriceTag {
            Layout.minimumWidth: Math.max(implicitWidth, root.priceWidth)
            Layout.fillWidth: root.text === ""
            price: root.price
            currency: root.currency
        }
    }

    background: ButtonFace {
        implicitWidth: 96
        button: root
        fillColor: root.fillColor
    }
}
