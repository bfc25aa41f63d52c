import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A picture fitted into a square of `size` pixels, in a layout or outside one.
Image {
    property real size: Theme.iconSize

    Layout.preferredWidth: size
    Layout.preferredHeight: size
    width: size
    height: size
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
