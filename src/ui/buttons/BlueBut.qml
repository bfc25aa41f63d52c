import QtQuick
import Vorlano.Ui

// The button of an ordinary action.
ColorBut {
    fillColor: Theme.blueFill
}
