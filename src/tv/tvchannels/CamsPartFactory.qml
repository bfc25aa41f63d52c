import QtQuick
import Vorlano

// Makes the grid's section headers.
RendererFactory {
    renderer: CamsPart {}
}
