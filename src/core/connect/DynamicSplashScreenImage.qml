import QtQuick
import Vorlano.Ui

// The start-up picture, in the size that suits the screen.
Image {
    // The screen's longer side, in pixels.
    property real resolution: Math.max(Screen.width, Screen.height) * Screen.devicePixelRatio

    objectName: "splash"
    source: Assets.url(resolution >= 1000 ? "splash_large" : resolution >= 920 ? "splash_medium" : "splash_small")
    fillMode: Image.PreserveAspectFit
}
