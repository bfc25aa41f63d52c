import QtQuick
import Vorlano
import Vorlano.Ui

// A page arrow in the channel grid, with its caption on the side that it points away from.
Item {
    id: root

    property QtObject item
    readonly property CamArrowModel model: item as CamArrowModel
    readonly property bool isUp: model?.isUp ?? false
    readonly property string iconName: model?.icon ?? ""

    function getTop(up: bool): int {
        return up ? 50 : 26;
    }

    Item {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        height: 96

        Picture {
            id: icon

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.isUp ? label.y - height : label.y + label.height
            size: 40
            source: Assets.contains(root.iconName) ? Assets.url(root.iconName) : ""

            Glyph {
                anchors.fill: parent
                visible: icon.status === Image.Null
                shape: root.isUp ? Glyph.ChevronUp : Glyph.ChevronDown
                color: Theme.accent
            }
        }

        LineLabel {
            id: label

            y: root.getTop(root.isUp)
            width: parent.width
            text: root.isUp ? qsTrId("tv_previous_page") : qsTrId("tv_next_page")
            styleName: StyleName.midTextPassiv
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
