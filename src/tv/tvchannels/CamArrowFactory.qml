import QtQuick
import Vorlano

// Makes the grid's page arrows.
RendererFactory {
    renderer: CamArrow {}
}
