import QtQuick
import Vorlano.Ui

// The head of the login and registration forms: the guard at the door, and what he has to say.
SideBySide {
    property alias text: label.text

    spacing: Theme.spacingLarge

    Illustration {
        implicitWidth: 64
        implicitHeight: 64
        source: Assets.url("police_for_guest")
    }

    PlainLabel {
        id: label
    }
}
