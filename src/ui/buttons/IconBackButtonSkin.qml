import QtQuick
import Vorlano.Ui

// The action bar's back button.
IconButtonSkin {
    glyph: Glyph.Back
    text: qsTrId("ui_back")
}
