import QtQuick
import Vorlano.Ui

// The handle that collapses and expands the chat panel given as `chat`, by inverting its `isHide`.
ButtonBase {
    id: root

    required property var chat
    property string title
    property bool selected: false

    function getTitleColor(isSelected: bool): color {
        return isSelected ? "#333333" : "#B33F00";
    }

    function getScale(mirrored: bool): int {
        return mirrored ? -1 : 1;
    }

    implicitWidth: Theme.touchSize
    implicitHeight: 30
    text: chat?.isHide ? qsTrId("ui_expand_chat") : qsTrId("ui_collapse_chat")

    onClicked: chat.isHide = !chat.isHide

    contentItem: Item {
        Glyph {
            anchors.centerIn: parent
            shape: Glyph.ChevronDown
            color: root.over ? Theme.text : Theme.textMuted
            scale: root.getScale(root.chat?.isHide ?? false)
        }
    }

    background: ButtonFace {
        button: root
        fillColor: root.selected ? Theme.outline : Theme.surfaceRaised
    }
}
