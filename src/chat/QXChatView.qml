import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The chat panel: the tabs, and below them the room that is shown.
Rectangle {
    id: root

    required property QXChat chat
    // Room that the tabs leave free on their right, for a control that the host lays over the panel.
    property real tabsRightMargin: 0

    color: Theme.ground
    clip: true

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 0

        QXChatTabBarSkin {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(implicitHeight, root.height)
            Layout.rightMargin: root.tabsRightMargin
            bar: root.chat.bar
        }
        Image {
            Layout.fillWidth: true
            source: Assets.url("tab_delimetr")
        }
        QXChatRenderLayoutView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            render: root.chat.render
            showed: !root.chat.isHide

            HoverHandler {
                onHoveredChanged: {
                    if (!hovered)
                        root.chat.userAnchor.hideSoon();
                }
            }
        }
    }

    QXChatUserAnchorView {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        anchor: root.chat.userAnchor
    }
}
