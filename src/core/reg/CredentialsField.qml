import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// An input of the login and registration forms, with the line that says what is wrong with it.
//
// A column of items rather than a ColumnLayout: the forms stack several of these, and when several layouts nested in
// one are resized twice before a frame, Qt 6.4 leaves their texts with the heights they had before, as SideBySide says.
Column {
    id: root

    property alias inputName: input.objectName
    property alias defaultText: input.defaultText
    property alias isPass: input.isPass
    property alias hasFocus: input.focus
    // Empty while nothing is wrong.
    property string error

    signal edited(string text)
    signal accepted

    Layout.fillWidth: true
    spacing: Theme.spacingSmall

    TextInputDefault {
        id: input

        width: root.width
        // It is all that names the field, so it stays under the cursor too.
        placeholderText: defaultText
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | (isPass ? Qt.ImhSensitiveData : Qt.ImhNone)
        Accessible.description: root.error
        onTextChanged: root.edited(getInputText())
        onAccepted: root.accepted()

        background: QXTextInputSkin {
            focused: input.activeFocus
            border.color: root.error ? Theme.danger : focused ? Theme.accent : Theme.outline
        }
    }

    PlainLabel {
        width: root.width
        visible: root.error !== ""
        text: root.error
        styleName: StyleName.small
        color: Theme.danger
    }
}
