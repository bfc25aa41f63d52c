import QtQuick
import Vorlano
import Vorlano.Ui

// The lines of the room that is shown.
RichTextView {
    id: root

    required property QXChatRender area
    readonly property var hostWindow: Window.window

    function isSelected(index: int): bool {
        return index <= 0;
    }

    objectName: "chatText"
    flow: area.flow
    followsEnd: !area.isPointerDown && !area.isAnchorShown
    opacity: !area.isShown ? 0 : enabled ? 1 : Theme.disabledOpacity

    onHostWindowChanged: area.watchPointer(hostWindow)

    PlainLabel {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        visible: root.flow !== null && root.visibleText === ""
        text: qsTrId("chat_no_lines")
        styleName: StyleName.baseTextGray
        horizontalAlignment: Text.AlignHCenter
    }

    Connections {
        target: root.area

        function onScrollRequested() {
            root.scrollToEnd();
        }
    }
}
