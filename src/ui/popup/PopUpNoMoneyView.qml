import QtQuick
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpNoMoney popup

    title: qsTrId("ui_no_money_title")

    Notice {
        glyph: Glyph.Wallet
        tint: Theme.gold
        text: root.popup.descr
    }
}
