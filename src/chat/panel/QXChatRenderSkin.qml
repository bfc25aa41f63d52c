import QtQuick
import Vorlano
import Vorlano.Ui

// The lines of the room that is shown.
RichTextView {
    id: root

    required property QXChatRender area
    readonly property var hostWindow: Window.window

    objectName: "chatText"
    flow: area.flow
    followsEnd: !area.isPointerDown && !area.isAnchorShown
    opacity: !area.isShown ? 0 : enabled ? 1 : Theme.disabledOpacity

    onHostWindowChanged: area.watchPointer(hostWindow)

    Connections {
        target: root.area

        function onScrollRequested() {
            root.scrollToEnd();
        }
    }
}
