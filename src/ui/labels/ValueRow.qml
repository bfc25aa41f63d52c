import QtQuick
import Vorlano.Ui

// A caption on the left and its value on the right. Children, such as a picture or a button, follow the value.
SideBySide {
    id: root

    property alias label: caption.text
    property alias value: valueLabel.text
    property alias valueStyle: valueLabel.styleName

    spacing: Theme.spacing

    PlainLabel {
        id: caption

        styleName: StyleName.baseTextPassiv
    }

    PlainLabel {
        id: valueLabel

        visible: text !== ""
        styleName: StyleName.base
        horizontalAlignment: Text.AlignRight
    }
}
