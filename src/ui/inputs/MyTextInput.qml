import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorlano.Ui

// A single-line input. `maxChars` and `restrict` (see InputFilter) hold for pasted text as for typed.
T.TextField {
    id: root

    property alias showed: root.visible
    property alias maxChars: filter.maxChars
    property alias restrict: filter.restrict
    // The natural width in characters; 0 for the skin's own.
    property real widthInChars: 0

    Layout.fillWidth: widthInChars === 0
    implicitWidth: widthInChars > 0 ? Math.ceil(widthInChars * metrics.advanceWidth) + leftPadding + rightPadding
                                    : implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    leftPadding: Theme.spacingLarge
    rightPadding: Theme.spacingLarge
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: Theme.text
    selectionColor: Theme.blueFill
    selectedTextColor: Theme.textOnFill
    selectByMouse: true
    passwordCharacter: "•"
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBase + 1

    Accessible.name: placeholderText

    validator: InputFilter {
        id: filter
    }

    background: QXTextInputSkin {
        focused: root.activeFocus
    }

    TextMetrics {
        id: metrics

        font: root.font
        text: "M"
    }

    LineLabel {
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        styleName: StyleName.baseTextGray
        Accessible.ignored: true
    }
}
