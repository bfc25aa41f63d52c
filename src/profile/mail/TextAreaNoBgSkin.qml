import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorlano.Ui

// The bare frame of a text that scrolls by itself, which is its `contentItem`.
T.Control {
    Layout.fillWidth: true
    implicitWidth: 240
    implicitHeight: 120
    opacity: enabled ? 1 : Theme.disabledOpacity
}
