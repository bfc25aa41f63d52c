import QtQuick
import Vorlano.Ui

// A check box.
ChoiceButton {
    id: root

    markRadius: 5

    Accessible.role: Accessible.CheckBox

    mark: Glyph {
        anchors.fill: parent
        anchors.margins: 1
        visible: root.checked
        shape: Glyph.Check
        color: Theme.textOnFill
    }
}
