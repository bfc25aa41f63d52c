import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A user's fame: the picture of the level, the way to the next level, and the points.
Item {
    id: root

    property QXUser user
    readonly property int fame: user?.fame ?? 0
    readonly property string description: user?.id === QX.me.id ? qsTrId("fame_tooltip1") : qsTrId("fame_tooltip2")

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: Theme.spacing

        Picture {
            source: Assets.url(root.user?.icon ?? "")
        }

        ProgressLine {
            objectName: "activeLine"
            // Beyond the last threshold there is nothing left to reach.
            value: root.fame < QX.fameTable.getNextFame(root.fame) ? QX.fameTable.getRate(root.fame) : 1
            fillColor: Theme.gold
            Accessible.name: root.description
        }

        LineLabel {
            Layout.fillWidth: false
            Layout.minimumWidth: 36
            text: root.fame
            horizontalAlignment: Text.AlignRight
            styleName: StyleName.baseTextYellow
        }
    }

    ToolTipArea {
        text: root.description
    }
}
