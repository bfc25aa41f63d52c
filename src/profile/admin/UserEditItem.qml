import QtQuick
import Vorlano
import Vorlano.Ui

// A row of the record editor: a field's name and its value.
Item {
    id: root

    required property UserEditModel item

    implicitHeight: 47

    LineLabel {
        id: nameLabel

        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(root.width / 3)
        text: root.item.name
        styleName: StyleName.baseTextPassiv
    }

    MyTextInput {
        objectName: "field:" + root.item.name
        anchors.left: nameLabel.right
        anchors.leftMargin: Theme.spacing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.item.title
        readOnly: !root.item.editable
        color: readOnly ? Theme.textFaint : Theme.text
        // Shows the start of a long value until it is being edited.
        autoScroll: activeFocus
        Accessible.name: root.item.name
        // The input turns line breaks into spaces, and reports that as an edit: only the user's own edits count.
        onTextEdited: {
            if (activeFocus)
                root.item.edit(text);
        }
    }
}
