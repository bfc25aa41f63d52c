import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A received present: its picture and title, and its giver, whose nick opens the action menu. Children follow below.
Rectangle {
    id: root

    required property MyPresentModel item
    default property alias actions: column.data

    radius: Theme.radius
    color: Theme.surfaceRaised

    ColumnLayout {
        id: column

        x: Theme.spacingSmall
        width: root.width - 2 * x
        spacing: 0

        PresentPicture {
            slot: root.item.slot
        }

        LineLabel {
            Layout.preferredHeight: Theme.iconSize
            text: root.item.slot?.title ?? ""
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
        }

        ButtonBase {
            id: nick

            objectName: "giver"
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            enabled: root.item.from !== null
            text: root.item.from?.nick ?? ""
            onClicked: QX.menuShower.show(root.item.from)

            contentItem: LineLabel {
                text: nick.text
                color: Theme.accent
                font.underline: nick.over
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
        }
    }
}
