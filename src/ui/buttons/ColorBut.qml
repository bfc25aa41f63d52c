import QtQuick
import Vorlano.Ui

// A dialog's text button. As it stands it is the neutral one, for cancelling; its coloured kin are for actions.
ButtonBase {
    id: root

    property alias title: root.text
    property color fillColor: Theme.outline

    horizontalPadding: Theme.padding
    verticalPadding: Theme.spacingSmall

    contentItem: ButtonCaption {
        text: root.text
    }

    background: ButtonFace {
        implicitWidth: 96
        implicitHeight: Theme.controlHeight
        button: root
        fillColor: root.fillColor
    }
}
