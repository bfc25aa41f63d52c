import QtQuick
import Vorlano.Ui

// The darker plate on a button that carries a price and the picture of its currency. Absent without a price.
Rectangle {
    property alias price: label.text
    property alias currency: picture.source

    implicitWidth: row.implicitWidth + 2 * Theme.spacing
    implicitHeight: 27
    visible: price !== ""
    radius: Theme.radius - 3
    color: Theme.shade

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spacingSmall

        LineLabel {
            id: label

            height: picture.size
            styleName: StyleName.base
            color: Theme.textOnFill
            Accessible.ignored: true
        }

        Picture {
            id: picture

            size: 18
        }
    }
}
