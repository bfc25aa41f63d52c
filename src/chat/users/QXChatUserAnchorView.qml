import QtQuick
import Vorlano
import Vorlano.Ui

ButtonBase {
    id: root

    required property QXChatUserAnchor anchor

    objectName: "userAnchor"
    // The strip on the left catches the pointer on its way from the text.
    leftPadding: 6
    topPadding: 2
    implicitWidth: 33
    implicitHeight: 29
    visible: anchor.visible
    text: qsTrId("chat_user_actions")

    onHoveredChanged: anchor.isFixed = hovered
    onClicked: anchor.tap()

    contentItem: Item {
        Rectangle { x: -2; y: -2; width: 29; height: 29; color: "#ffd9aa" }
        Rectangle { width: 25; height: 25; color: "#df9766" }
        Rectangle { x: 1; y: 1; width: 23; height: 23; color: root.hovered ? "white" : "#ffb56a" }
        Picture { x: 4; y: 4; size: 16; source: Assets.url("touser") }
    }
}
