import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// The lines of a text as numbered rules.
ColumnLayout {
    id: root

    required property string text

    spacing: Theme.spacingLarge

    Repeater {
        model: root.text.split("\n")

        SideBySide {
            id: rule

            required property int index
            required property string modelData

            spacing: Theme.spacing

            LineLabel {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: false
                Layout.preferredWidth: 16
                text: `${rule.index + 1}.`
                styleName: StyleName.baseTextYellow
            }

            PlainLabel {
                text: rule.modelData
                lineHeight: 1.1
            }
        }
    }
}
