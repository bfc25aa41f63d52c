import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// A one-line entry bar with a send button. It keeps its text after a send.
FocusScope {
    id: root

    property alias showed: root.visible
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias maxChars: input.maxChars
    property alias restrict: input.restrict
    property alias inputMethodHints: input.inputMethodHints
    property bool editable: true
    property alias title: sendBut.title
    property alias price: sendBut.price
    property alias currency: sendBut.currency
    property bool hideSendBut: false

    // The user changed the text.
    signal change
    // The button alone, just before `send`.
    signal sendClicked(string text)
    // Enter or the button.
    signal send(string text)

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: input.implicitHeight

    MyTextInput {
        id: input

        objectName: "input"
        anchors.fill: parent
        rightPadding: Theme.spacingLarge + (sendBut.visible ? sendBut.width : 0)
        focus: true
        readOnly: !root.editable
        Accessible.name: placeholderText || root.title
        onTextEdited: root.change()
        onAccepted: root.send(text)
    }

    SendFormBut {
        id: sendBut

        objectName: "sendBut"
        anchors.right: parent.right
        height: parent.height
        visible: !root.hideSendBut
        onClicked: {
            root.sendClicked(input.text);
            root.send(input.text);
        }
    }
}
