import QtQuick
import Vorlano.Ui

// A caption and an amount of coins.
ValueRow {
    required property int coins

    value: coins
    valueStyle: StyleName.baseTextYellow

    Picture {
        size: 18
        source: Assets.url("point_18x18")
    }
}
