import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// A user as a role picture and a nick. A tap opens what there is to do about that user.
ButtonBase {
    id: root

    property QXUser user: null
    property color textColor: "#b33f00"
    property color textOnlineColor: "#578200"
    property int fontSize: 13
    property int textPaddingTop: 2
    property alias maxChars: nick.maxChars
    // "toFit" lets a long nick wrap; otherwise it stays on one line and ends in an ellipsis.
    property string lineBreak
    property bool isVIP: false

    readonly property color nickColor: nick.getColor(user?.online ?? false, textColor, textOnlineColor)

    function showMenu() {
        nick.showMenu();
    }

    // Shrinks in a narrow layout, but never reaches beyond its text.
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth
    radius: Theme.spacingSmall
    text: nick.text

    onClicked: nick.showMenu()

    contentItem: RowLayout {
        spacing: 1

        Picture {
            objectName: "nickIcon"
            Layout.rightMargin: Theme.spacingSmall
            size: Math.max(16, root.fontSize + 2)
            source: Assets.url(nick.icon)
        }

        PlainLabel {
            objectName: "nickLabel"
            topPadding: root.textPaddingTop
            text: nick.text
            color: Theme.raised(root.nickColor)
            font.pixelSize: root.fontSize
            font.weight: Font.Medium
            font.underline: root.over
            wrapMode: root.lineBreak === "toFit" ? Text.Wrap : Text.NoWrap
            maximumLineCount: root.lineBreak === "toFit" ? 3 : 1
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        LineLabel {
            Layout.fillWidth: false
            visible: root.isVIP
            leftPadding: Theme.spacingSmall
            text: "VIP"
            styleName: StyleName.small
            color: Theme.gold
        }
    }

    UserNick {
        id: nick

        user: root.user
    }
}
