import QtQuick
import Vorlano
import Vorlano.Ui

// The tab of one room.
ButtonBase {
    id: root

    required property QXChatTab tab
    readonly property bool selected: tab.state === QXChatTab.Selected
    readonly property bool flashing: tab.state === QXChatTab.Flash

    objectName: "tab:" + tab.roomId
    implicitWidth: Math.max(Theme.touchSize, Math.min(180, Math.ceil(implicitContentWidth) + 2 * horizontalPadding))
    horizontalPadding: Theme.spacingLarge
    topPadding: topInset
    topInset: 3
    text: tab.title

    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    onHoveredChanged: tab.setOver(hovered)

    HoverHandler {
        cursorShape: root.selected ? Qt.ArrowCursor : Qt.PointingHandCursor
    }

    contentItem: LineLabel {
        text: root.text
        styleName: StyleName.base
        color: root.selected ? Theme.textOnChatTab : root.flashing ? Theme.textOnFill : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }

    background: BitmapImageScale {
        s9X: 9
        s9Y: 9
        source: {
            switch (root.tab.state) {
            case QXChatTab.Selected:
                return Assets.url("tab_select");
            case QXChatTab.Flash:
                return Assets.url("tab_white");
            case QXChatTab.Over:
                return Assets.url("tab_over");
            default:
                return Assets.url("tab");
            }
        }
    }
}
