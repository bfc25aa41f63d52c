import QtQuick
import Vorlano.Ui

// A form's input: shows `defaultText` while it is empty and unfocused, and masks what is typed when `isPass`.
MyTextInput {
    property string defaultText
    property bool isPass: false

    function getInputText(): string {
        return text === defaultText ? "" : text;
    }

    placeholderText: activeFocus ? "" : defaultText
    echoMode: isPass ? TextInput.Password : TextInput.Normal

    Accessible.name: defaultText
}
