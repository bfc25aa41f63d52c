import QtQuick
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpSystem popup

    title: qsTrId("ui_notice_title")

    Notice {
        glyph: Glyph.Info
        text: root.popup.text
    }
}
