import QtQuick
import Vorlano.Ui

// A plain label with the kit's visibility switch.
PlainLabel {
    id: root

    property alias showed: root.visible
}
