import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// An input of the login and registration forms, with the line that says what is wrong with it.
ColumnLayout {
    id: root

    property alias inputName: input.objectName
    property alias defaultText: input.defaultText
    property alias isPass: input.isPass
    property alias hasFocus: input.focus
    // Empty while nothing is wrong.
    property string error

    signal edited(string text)
    signal accepted

    spacing: Theme.spacingSmall

    TextInputDefault {
        id: input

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
        visible: root.error !== ""
        text: root.error
        styleName: StyleName.small
        color: Theme.danger
    }
}
