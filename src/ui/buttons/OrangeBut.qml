import QtQuick
import Vorlano.Ui

// The button of an action that deserves a second thought.
ColorBut {
    fillColor: Theme.orangeFill
}
