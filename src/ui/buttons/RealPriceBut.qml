import QtQuick
import Vorlano.Ui

// Confirms an action that is paid in reals.
PriceButBase {
    currency: Assets.url("real_18x18")
}
