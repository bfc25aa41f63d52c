import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vorlano.Ui

// A scrolling plain-text area, for writing or, when `readOnly`, for reading. Limits as in MyTextInput.
FocusScope {
    id: root

    property alias text: editor.text
    property alias placeholderText: placeholder.text
    property alias readOnly: editor.readOnly
    property alias maxChars: filter.maxChars
    property alias restrict: filter.restrict
    property alias color: editor.color
    // False leaves out the well behind the text.
    property bool framed: true

    Layout.fillWidth: true
    implicitWidth: 240
    implicitHeight: 120
    opacity: enabled ? 1 : Theme.disabledOpacity

    InputFilter {
        id: filter

        multiline: true
    }

    QXTextInputSkin {
        anchors.fill: parent
        visible: root.framed
        focused: editor.activeFocus && !editor.readOnly
    }

    ScrollPane {
        anchors.fill: parent
        anchors.margins: root.framed ? 2 : 0
        clip: true

        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: root.framed ? Theme.spacingLarge - 2 : 0
            rightPadding: Theme.spacingLarge
            focus: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Theme.blueFill
            selectedTextColor: Theme.textOnFill
            selectByMouse: true
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBase + 1

            Accessible.name: root.Accessible.name || placeholder.text

            onTextChanged: filter.enforce(editor)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

            PlainLabel {
                id: placeholder

                x: editor.leftPadding
                y: editor.topPadding
                width: editor.width - editor.leftPadding - editor.rightPadding
                visible: editor.length === 0 && editor.preeditText === ""
                styleName: StyleName.baseTextGray
                Accessible.ignored: true
            }
        }
    }
}
