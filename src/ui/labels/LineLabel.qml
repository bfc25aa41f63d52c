import QtQuick
import Vorlano.Ui

// A plain label that stays on one line and ends in an ellipsis when it does not fit.
PlainLabel {
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
