pragma ComponentBehavior: Bound
import QtQuick
import Vorlano
import Vorlano.Ui

// A pet on its pillow. `source` names the clip; without one the pillow is empty.
Item {
    id: root

    property string source

    implicitWidth: 140
    implicitHeight: 140

    Image {
        objectName: "pillow"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 46
        width: 140
        height: 44
        source: Assets.url("pillow")
    }

    // Another clip starts from its beginning, so it is made anew.
    Repeater {
        model: root.source === "" ? [] : [root.source]

        PetClip {
            required property string modelData

            anchors.centerIn: root
            name: modelData
        }
    }
}
