import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// The content of a button: a row that stays together in the middle and shrinks when there is no room.
Item {
    default property alias content: row.data
    property alias spacing: row.spacing

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width)
        spacing: Theme.spacing
    }
}
