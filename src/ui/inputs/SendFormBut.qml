import QtQuick
import Vorlano.Ui

// The send button of an InputForm.
QXPriceBut {
    fillColor: Theme.blueFill
}
