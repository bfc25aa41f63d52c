import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A raised panel that groups its children in a column.
Rectangle {
    id: root

    property int padding: Theme.spacingLarge
    property alias spacing: column.spacing
    default property alias content: column.data

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.surfaceRaised

    ColumnLayout {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.spacing
    }
}
