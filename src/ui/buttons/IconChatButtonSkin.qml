import QtQuick
import Vorlano.Ui

// The action bar's chat button.
IconButtonSkin {
    glyph: Glyph.Chat
    text: qsTrId("ui_chat")
}
