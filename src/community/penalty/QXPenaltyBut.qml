import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The button of one penalty: its picture, its caption, the fame that it takes and its price.
ButtonBase {
    id: root

    enum Type { PENALTY_1 = 1, PENALTY_2, PENALTY_3, PENALTY_4, PENALTY_5 }

    required property int penaltyType
    property alias title: root.text
    property int price
    property string fame

    implicitHeight: 37
    leftPadding: Theme.spacing
    rightPadding: 5

    Accessible.description: fame + ", " + QXMoney.getMoneyStrFull2(price)

    contentItem: RowLayout {
        spacing: Theme.spacing

        Picture {
            size: 24
            source: Assets.url(`penalty_${root.penaltyType}`)
        }

        ColumnLayout {
            spacing: -2

            ButtonCaption {
                text: root.title
                horizontalAlignment: Text.AlignLeft
            }

            ButtonCaption {
                text: root.fame
                styleName: StyleName.small
                horizontalAlignment: Text.AlignLeft
            }
        }

        PriceTag {
            Layout.minimumWidth: 64
            price: root.price
            currency: Assets.url("point_18x18")
        }
    }

    background: ButtonFace {
        button: root
        fillColor: Theme.greenFill
    }
}
