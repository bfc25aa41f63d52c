import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A section header in the channel grid. The state "over" rings its icon.
Item {
    id: root

    property QtObject item
    readonly property CamsPartModel model: item as CamsPartModel
    readonly property string iconName: model?.icon ?? ""

    state: "normal"
    states: [
        State {
            name: "normal"
        },
        State {
            name: "over"
        }
    ]

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        spacing: Theme.spacingLarge

        Picture {
            Layout.alignment: Qt.AlignHCenter
            size: 48
            source: Assets.contains(root.iconName) ? Assets.url(root.iconName) : ""

            Rectangle {
                anchors.fill: parent
                anchors.margins: -Theme.spacing
                visible: root.state === "over"
                radius: width / 2
                color: "transparent"
                border.color: Theme.accent
            }
        }

        LineLabel {
            text: root.model?.title ?? ""
            styleName: StyleName.h1
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
