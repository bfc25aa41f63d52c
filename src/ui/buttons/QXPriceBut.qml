import QtQuick
import Vorlano.Ui

// Confirms an action that is paid in coins.
PriceButBase {
    id: root

    property alias bonus: root.remark

    currency: Assets.url("point_18x18")
}
