import QtQuick
import Vorlano

// Makes the grid's channel tiles.
RendererFactory {
    renderer: TVChannelTileView {}
}
