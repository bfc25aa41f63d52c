import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

ButtonBase {
    id: root

    required property QXActionMenuItem item
    readonly property bool lit: over || down

    Layout.fillWidth: true
    implicitHeight: 25
    horizontalPadding: Theme.spacing
    radius: Theme.radius - 2
    visible: item.showed
    text: item.title

    Accessible.role: Accessible.MenuItem

    onClicked: item.clicked()

    contentItem: RowLayout {
        spacing: Theme.spacing + 2

        Picture {
            size: 16
            source: Assets.url(root.item.icon)
        }

        LineLabel {
            text: root.text
            color: root.lit ? Theme.textOnMenuRow : Theme.text
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        radius: root.radius
        color: root.lit ? Theme.tabBar : "transparent"
    }
}
