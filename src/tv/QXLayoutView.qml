import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The main screen. Upright, the picture, the chat and the buttons are stacked; on its side, the watched picture takes
// the whole screen and the other two float over its lower corners.
Item {
    id: root

    required property QXLayout layout

    readonly property bool watching: layout.state === QXLayout.Sosed
    // On its side, and with room for the chat beside the buttons.
    readonly property bool wide: QX.isAlbum && width >= 600
    readonly property int gap: layout.getGap(wide, watching, vgroup.height)
    readonly property bool floating: gap < 0
    readonly property int margin: floating ? Theme.spacing : 0
    readonly property int floatingChatWidth: 520
    readonly property size sharedByPictureAndChat: Qt.size(width, height - layout.getPaddingTop()
                                                                  - buttons.implicitHeight - gap)

    Item {
        y: root.layout.getPaddingTop()
        width: parent.width
        height: vgroup.y - root.gap - y

        ViewSelectTVChannelView {
            anchors.fill: parent
            visible: !root.watching
            grid: root.layout.general
        }

        QXDisplayStreamView {
            objectName: "stream"
            anchors.fill: parent
            visible: root.watching
            stream: root.layout.stream
        }
    }

    GridLayout {
        id: vgroup

        anchors.bottom: parent.bottom
        width: parent.width
        columns: root.wide ? 2 : 1
        rowSpacing: 0
        columnSpacing: 0

        ChatPane {
            objectName: "chat"
            Layout.fillWidth: true
            Layout.maximumWidth: root.floating ? root.floatingChatWidth : root.width
            // Stacked, the picture keeps its proportions and the chat takes the rest, so that nothing lies between.
            Layout.preferredHeight: root.floating
                                    ? root.layout.getChatHeight(chat.isHide, root.height)
                                    : root.layout.getChatHeightUnder(root.layout.stream.box.fit.videoSize,
                                                                     root.sharedByPictureAndChat, chat.isHide,
                                                                     root.height)
            Layout.alignment: Qt.AlignBottom
            Layout.margins: root.margin
            visible: root.watching
            chat: QX.chat
            floating: root.floating
        }

        LayoutButtons {
            id: buttons

            objectName: "buttons"
            Layout.fillWidth: !root.floating
            Layout.alignment: Qt.AlignRight | Qt.AlignBottom
            Layout.margins: root.margin
            layout: root.layout
            watching: root.watching
            floating: root.floating
        }
    }
}
