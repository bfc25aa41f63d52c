import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The bar across the top of the window: the way back, what is being watched, and the way into the chat.
Rectangle {
    id: root

    readonly property bool canGoBack: QX.popuper.visible || QX.config.transKey !== ""

    implicitHeight: Theme.touchSize + Theme.spacingSmall
    color: Theme.surface

    Accessible.role: Accessible.ToolBar
    Accessible.name: QX.title

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingSmall
        anchors.rightMargin: Theme.spacingSmall
        spacing: Theme.spacingSmall

        IconBackButtonSkin {
            objectName: "backButton"
            visible: root.canGoBack
            onClicked: QX.backClickHandler()
        }

        Picture {
            Layout.margins: (Theme.touchSize - size) / 2
            visible: !root.canGoBack
            size: 30
            source: Assets.url("app_icon")
        }

        LineLabel {
            objectName: "actionBarTitle"
            text: QX.title
            styleName: StyleName.middle
            font.pixelSize: Theme.fontMid + 2
        }

        QXUserNick {
            objectName: "ownNick"
            Layout.fillWidth: false
            Layout.preferredWidth: Math.min(implicitWidth, root.width * 0.38)
            Layout.fillHeight: true
            horizontalPadding: Theme.spacingSmall
            user: QX.me
            fontSize: Theme.fontBase
            textColor: Theme.textMuted
            textOnlineColor: Theme.text
        }

        IconChatButtonSkin {
            objectName: "chatButton"
            onClicked: QX.chatClickHandler()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
