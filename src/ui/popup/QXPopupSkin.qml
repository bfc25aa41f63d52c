import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// The frame of a popup and the root of its view. Children are laid out in a column that scrolls when the window is
// too small for it; `buttons` stay in sight below.
FocusScope {
    id: root

    // Set by the layer, to the same popup as the view's own `popup`.
    required property QXPopup hostComponent

    property string title: hostComponent.title
    property real maximumWidth: 420
    property real maximumHeight: Infinity
    // Take all the height allowed instead of the content's, and give the rest to children with Layout.fillHeight.
    property bool fill: false
    // A soft light falls on the frame, behind the content.
    property bool lit: false
    property int padding: Theme.padding
    property alias spacing: column.spacing
    default property alias content: column.data
    property alias buttons: buttonRow.data

    // Without a title line, the content itself has to keep clear of the close button.
    readonly property real headroom: title === "" && exitBut.visible ? exitBut.height - contentGroup.y : Theme.spacing
    readonly property real footerHeight: buttonRow.implicitHeight > 0 ? buttonRow.implicitHeight + Theme.padding : 0
    // The part of the lower padding that does not scroll, so that content is never cut against the buttons or the edge.
    readonly property real footroom: Math.min(padding, Theme.spacing)
    readonly property Item focusedItem: activeFocus ? Window.activeFocusItem : null

    function getTop(title: string): int {
        return Math.trunc(DPIUtils.mmToPx(title ? 7 : 1));
    }

    objectName: "popupFrame"
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    // Never squeezed to a parent that has no size yet: a nested layout of Qt 6.4 that is resized twice between frames
    // keeps the text heights of the first pass.
    width: Math.min(maximumWidth, parent.width || Infinity)
    height: Math.min(maximumHeight, parent.height, fill ? Infinity : implicitHeight)
    implicitHeight: Math.ceil(contentGroup.y + headroom + column.implicitHeight + padding + footerHeight)

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    onFocusedItemChanged: {
        // A button takes the focus as it is pressed, and must not slide away from under the pointer.
        if ((focusedItem as ButtonBase)?.focusReason !== Qt.MouseFocusReason)
            contentGroup.reveal(focusedItem);
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.surface
        border.color: Theme.divider
    }

    Loader {
        anchors.fill: parent
        active: root.lit

        sourceComponent: BitmapImageScale {
            source: Assets.url("popup_light_bg")
            s9X: 2
            s9Y: 2
            s9W: 196
            s9H: 196
        }
    }

    PlainLabel {
        x: Theme.padding
        y: Theme.spacingSmall
        width: (exitBut.visible ? exitBut.x : root.width - Theme.padding) - x
        height: contentGroup.y - y
        text: root.title
        styleName: StyleName.h1
        font.pixelSize: Theme.fontMid + 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontBase
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    ScrollPane {
        id: contentGroup

        objectName: "contentGroup"
        y: root.getTop(root.title)
        width: root.width
        height: root.height - y - root.footerHeight - root.footroom
        contentHeight: column.y + column.height + root.padding - root.footroom

        ColumnLayout {
            id: column

            x: root.padding
            y: root.headroom
            width: root.width - 2 * root.padding
            height: Math.max(implicitHeight, root.fill ? contentGroup.height + root.footroom - y - root.padding : 0)
            spacing: Theme.spacingLarge
        }
    }

    ButtonRow {
        id: buttonRow

        x: Theme.padding
        y: root.height - root.footerHeight
        width: root.width - 2 * Theme.padding
    }

    FlatButton {
        id: exitBut

        objectName: "exitBut"
        anchors.top: parent.top
        anchors.right: parent.right
        width: Theme.touchSize + Theme.spacingSmall
        height: width
        inset: Theme.spacing
        visible: !root.hostComponent.isHideCloseBut
        glyph: Glyph.Close
        color: Theme.textMuted
        fillColor: "transparent"
        Accessible.name: qsTrId("ui_close")
        onClicked: root.hostComponent.hide()
    }
}
