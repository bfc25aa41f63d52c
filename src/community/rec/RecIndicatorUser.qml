import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A user's reputation, against the highest that their fame allows.
RowLayout {
    id: root

    property int recs
    property int fame
    readonly property int maxRecs: RecScale.getMaxRec(fame)
    readonly property color tint: recs < 0 ? Theme.danger : Theme.success
    readonly property string description: qsTrId("rec_indicator_tooltip").arg(recs).arg(maxRecs)

    spacing: Theme.spacing

    Picture {
        source: Assets.url(root.recs < 0 ? "thumb" : "thumb_up")
    }

    ProgressLine {
        objectName: "reputationLine"
        value: Math.abs(root.recs) / root.maxRecs
        fillColor: root.tint
        Accessible.name: root.description
    }

    LineLabel {
        Layout.fillWidth: false
        Layout.minimumWidth: 36
        text: root.recs
        styleName: StyleName.base
        color: root.tint
        horizontalAlignment: Text.AlignRight
    }

    ToolTipArea {
        text: root.description
    }
}
