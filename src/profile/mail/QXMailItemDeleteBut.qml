import QtQuick
import Vorlano.Ui

// The button that deletes a letter.
ButtonBase {
    id: root

    implicitWidth: Theme.touchSize
    text: qsTrId("mail_delete")

    contentItem: Item {
        Picture {
            anchors.centerIn: parent
            size: 18
            source: Assets.url(root.over ? "trash_over" : "trash")
        }
    }
}
