import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

ColumnLayout {
    id: root

    required property PagePrivs page

    readonly property Component framed: TextAreaBgInputSkinOrange {}
    readonly property Component bare: TextAreaNoBgSkin {}

    function getSkinClass(bg: bool): Component {
        return bg ? framed : bare;
    }

    spacing: Theme.spacingSmall

    Loader {
        id: skin

        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: root.getSkinClass(root.page.bg)

        LogPageView {
            anchors.fill: parent
            anchors.margins: (skin.item as TextAreaNoBgSkin)?.padding ?? 0
            z: 1
            page: root.page
            emptyText: qsTrId("privs_empty")
        }
    }

    Link {
        objectName: "clearLink"
        Layout.alignment: Qt.AlignHCenter
        visible: root.page.canClear
        enabled: root.page.isFull
        text: qsTrId("privs_clear_link")
        onClicked: root.page.askToClear()
    }
}
