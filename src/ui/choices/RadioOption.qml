import QtQuick
import Vorlano.Ui

// A radio button: of those that share a parent, one is checked at a time.
ChoiceButton {
    id: root

    autoExclusive: true
    markRadius: Theme.iconSize / 2

    Accessible.role: Accessible.RadioButton

    mark: Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        visible: root.checked
        radius: width / 2
        color: Theme.textOnFill
    }
}
