import QtQuick
import Vorlano
import Vorlano.Ui

// The chat panel with the handle that collapses it: a strip under the picture, or a card that floats over it.
Rectangle {
    id: root

    required property QXChat chat
    property bool floating

    radius: !floating ? 0 : chat.isHide ? Theme.spacingSmall : Theme.spacingLarge
    color: Theme.ground

    // Keeps taps from the picture beneath.
    MouseArea {
        anchors.fill: parent
    }

    QXChatView {
        anchors.fill: parent
        anchors.topMargin: root.chat.isHide ? 0 : Theme.spacingSmall
        anchors.bottomMargin: root.floating ? anchors.topMargin : 0
        color: "transparent"
        chat: root.chat
        tabsRightMargin: handle.width + Theme.spacingSmall
    }

    OrangeTabHideChat {
        id: handle

        objectName: "hideChat"
        x: parent.width - width - 6
        y: root.chat.isHide ? 0 : Theme.spacingSmall
        height: Math.min(implicitHeight - 2, root.height)
        chat: root.chat
    }
}
