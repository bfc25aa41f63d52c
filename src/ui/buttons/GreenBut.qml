import QtQuick
import Vorlano.Ui

// The button that confirms or accepts.
ColorBut {
    fillColor: Theme.greenFill
}
