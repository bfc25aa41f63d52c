import QtQuick
import Vorlano
import Vorlano.Ui

// The frame of a scrolling text, on a stretched picture whose middle is Theme.surfaceRaised.
TextAreaNoBgSkin {
    id: root

    property url picture: Assets.url("input_bg")

    padding: Theme.spacing

    background: BitmapImageScale {
        source: root.picture
        s9X: 10
        s9Y: 10
        s9W: 12
        s9H: 12
    }
}
