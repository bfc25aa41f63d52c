import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

// The room that is shown: the ban bar over the text.
RowLayout {
    id: root

    required property QXChatRenderLayout render

    spacing: 0

    ColumnLayout {
        spacing: 0

        QXChatBanInfoView {
            Layout.fillWidth: true
            banInfo: root.render.banInfo
        }
        QXChatRenderSkin {
            Layout.fillWidth: true
            Layout.fillHeight: true
            area: root.render.area
        }
    }
}
