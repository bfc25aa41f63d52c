import QtQuick
import QtQuick.Templates as T
import Vorlano.Ui

// Shows a RichFlow, read-only and scrolling. It draws no ground of its own: `ground` says what lies behind it.
Item {
    id: root

    property alias flow: canvas.flow
    property alias font: canvas.font
    property alias ground: canvas.ground
    property alias followsEnd: canvas.followsEnd
    property alias spacing: canvas.spacing
    readonly property alias visibleText: canvas.visibleText

    function scrollToEnd() {
        flickable.cancelFlick();
        canvas.scrollToEnd();
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: canvas.visibleText

    RichTextCanvas {
        id: canvas

        objectName: "richTextCanvas"
        anchors.fill: parent
        anchors.rightMargin: 8
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBase
        ground: Theme.ground

        // The text's extent goes into the margins: unlike contentY, they can change without ending a flick.
        onLaidOut: {
            flickable.topMargin = -textTop;
            flickable.bottomMargin = Math.max(textBottom, textTop + height);
            if (Math.abs(flickable.contentY - position) >= 1)
                flickable.contentY = position;
        }
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: 0
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        // A Flickable also moves when it is resized; only the user's scrolling counts.
        onContentYChanged: {
            if (moving || scrollBar.pressed)
                canvas.scrollTo(contentY);
        }
        onMovementStarted: canvas.scrollTo(contentY)

        T.ScrollBar.vertical: ThinScrollBar {
            id: scrollBar
        }

        Item {
            y: flickable.contentY
            width: canvas.width
            height: canvas.height

            TapHandler {
                acceptedDevices: PointerDevice.TouchScreen
                onTapped: eventPoint => canvas.tap(eventPoint.position, true)
            }
            TapHandler {
                acceptedDevices: PointerDevice.AllDevices & ~PointerDevice.TouchScreen
                onTapped: eventPoint => canvas.tap(eventPoint.position, false)
            }
            HoverHandler {
                cursorShape: canvas.isOverAction ? Qt.PointingHandCursor : Qt.ArrowCursor
                onPointChanged: hovered ? canvas.hover(point.position) : canvas.leave()
                onHoveredChanged: hovered ? canvas.hover(point.position) : canvas.leave()
            }
        }
    }
}
