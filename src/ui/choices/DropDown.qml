pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorlano.Ui

// Chooses one entry of `model` from a list that drops down. Give it an Accessible.name.
T.ComboBox {
    id: root

    Layout.fillWidth: true
    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    leftPadding: Theme.spacingLarge
    rightPadding: Theme.controlHeight
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    onVisibleChanged: popup.close()

    contentItem: LineLabel {
        text: root.displayText
        Accessible.ignored: true
    }

    indicator: Glyph {
        x: root.width - width - Theme.spacingLarge
        y: (root.height - height) / 2
        shape: root.popup.visible ? Glyph.ChevronUp : Glyph.ChevronDown
        color: root.hovered && root.enabled ? Theme.text : Theme.textMuted
    }

    background: QXTextInputSkin {
        focused: root.visualFocus || root.popup.visible
    }

    delegate: T.ItemDelegate {
        id: entry

        required property int index

        width: ListView.view.width
        height: Theme.controlHeight
        horizontalPadding: Theme.spacing
        hoverEnabled: true
        text: root.textAt(index)
        highlighted: root.highlightedIndex === index

        contentItem: LineLabel {
            text: entry.text
            color: root.currentIndex === entry.index ? Theme.accent : Theme.text
            Accessible.ignored: true
        }

        background: Rectangle {
            visible: entry.highlighted
            radius: Theme.radius - 2
            color: Theme.hover
        }
    }

    popup: T.Popup {
        y: root.height + Theme.spacingSmall
        width: root.width
        height: Math.min(list.contentHeight + 2 * padding, root.Window.height - 2 * margins)
        margins: Theme.spacing
        padding: Theme.spacingSmall

        contentItem: ListView {
            id: list

            clip: true
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: ThinScrollBar {}
        }

        background: Rectangle {
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.color: Theme.outline
        }
    }
}
