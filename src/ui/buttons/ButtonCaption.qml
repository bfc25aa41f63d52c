import QtQuick
import Vorlano.Ui

// The caption of a button. It wraps rather than being cut when the button is narrow.
PlainLabel {
    styleName: StyleName.base
    color: Theme.textOnFill
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Accessible.ignored: true
}
