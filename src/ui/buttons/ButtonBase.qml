import QtQuick
import QtQuick.Templates as T
import Vorlano.Ui

// What all the kit's buttons share: mouse, touch and keyboard input, the hand cursor, the focus ring, and the half
// opacity when disabled.
T.AbstractButton {
    id: root

    property alias showed: root.visible
    property real radius: Theme.radius
    // The part of the touch area, on each side, that lies outside the visible face.
    property real inset: 0
    readonly property bool over: hovered && enabled

    implicitWidth: Math.ceil(Math.max(implicitBackgroundWidth + 2 * inset,
                                      implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.ceil(Math.max(implicitBackgroundHeight + 2 * inset,
                                       implicitContentHeight + topPadding + bottomPadding))
    topInset: inset
    bottomInset: inset
    leftInset: inset
    rightInset: inset
    spacing: Theme.spacing
    hoverEnabled: true
    // Taking the focus makes an input commit the word that its input method is still composing.
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.Button
    Accessible.name: text

    HoverHandler {
        enabled: root.enabled && root.hoverEnabled
        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.inset
        z: 1
        visible: root.visualFocus
        radius: root.radius
        color: "transparent"
        border.color: Theme.text
        border.width: 2
    }
}
