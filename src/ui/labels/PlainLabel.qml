import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A wrapping label in one of the theme's text styles. It never interprets markup, so it is safe for outside text.
Text {
    property string styleName: StyleName.baseText

    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.textStyles[styleName].color
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textStyles[styleName].size
    font.weight: Theme.textStyles[styleName].weight

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
