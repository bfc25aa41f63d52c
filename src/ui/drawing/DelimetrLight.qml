import QtQuick
import Vorlano.Ui

// The separator in lighter colours.
Delimetr {
    color: Theme.surface
    lowerColor: Theme.outline
}
