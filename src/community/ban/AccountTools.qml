import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The administrators' part of the ban popup.
Card {
    id: root

    required property QXPopupBan popup

    component ToolPair: SideBySide {
        spacing: Theme.spacing
    }

    component Tool: BlueBut {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalPadding: Theme.spacingSmall
    }

    ValueRow {
        label: qsTrId("ban_account")
    }

    ToolPair {
        Tool {
            objectName: "hardBan"
            title: qsTrId("ban_hard")
            onClicked: root.popup.hardBan()
        }
        Tool {
            objectName: "hardUnban"
            title: qsTrId("ban_hard_lift")
            onClicked: root.popup.hardUnban()
        }
    }

    DropDown {
        objectName: "cloneChoice"
        model: root.popup.cloneDP
        currentIndex: root.popup.user.isNoClone
        Accessible.name: qsTrId("clone")
        onActivated: index => root.popup.setNoClone(index)
    }

    ValueRow {
        Layout.topMargin: Theme.spacingSmall
        label: qsTrId("ban_camera_name").arg(OutsideText.isolated(root.popup.camName)).trim()
        value: root.popup.isCamVirtual ? qsTrId("ban_camera_is_virtual") : qsTrId("ban_camera_is_real")
        valueStyle: root.popup.isCamVirtual ? StyleName.baseTextYellow : StyleName.base
    }

    ToolPair {
        Tool {
            objectName: "virtualOn"
            title: qsTrId("ban_mark_virtual")
            onClicked: root.popup.markCameraVirtual(true)
        }
        Tool {
            objectName: "virtualOff"
            title: qsTrId("ban_unmark_virtual")
            onClicked: root.popup.markCameraVirtual(false)
        }
    }
}
