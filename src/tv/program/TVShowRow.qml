import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A line of the TV programme: faint once the show is over, highlighted while it is on air.
Rectangle {
    id: root

    required property tvShow show

    implicitHeight: row.implicitHeight + 2 * row.y
    radius: Theme.radius
    color: show.isOnAir ? Theme.accentSoft : "transparent"

    RowLayout {
        id: row

        x: Theme.spacingLarge
        y: 10
        width: root.width - 2 * x
        spacing: Theme.spacingLarge

        LineLabel {
            Layout.fillWidth: false
            Layout.preferredWidth: 42
            Layout.alignment: Qt.AlignTop
            text: root.show.start
            styleName: StyleName.middle
            color: root.show.isPast ? Theme.textFaint : Theme.accent
        }

        ColumnLayout {
            spacing: 2

            PlainLabel {
                text: root.show.title
                styleName: root.show.isOnAir ? StyleName.middle : StyleName.midText
                color: root.show.isPast ? Theme.textFaint : Theme.text
                maximumLineCount: 4
                elide: Text.ElideRight
            }

            LineLabel {
                visible: root.show.isOnAir
                text: qsTrId("tv_on_air")
                styleName: StyleName.smallText
            }
        }
    }
}
