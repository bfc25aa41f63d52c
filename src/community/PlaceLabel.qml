import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// The place of a row in a ranking. The leader's is gold.
LineLabel {
    required property int index

    Layout.fillWidth: false
    Layout.minimumWidth: Math.max(implicitWidth, 16)
    text: index + 1
    styleName: index === 0 ? StyleName.baseTextYellow : StyleName.baseTextPassiv
    horizontalAlignment: Text.AlignHCenter
}
