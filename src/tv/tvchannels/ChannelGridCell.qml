import QtQuick
import Vorlano

// A cell of the channel grid. It keeps its renderer for as long as its items are of the same kind.
FocusScope {
    id: root

    required property QtObject item
    required property int index
    property RendererFactory factory
    property Item renderer

    onFactoryChanged: {
        renderer?.destroy();
        renderer = factory?.newInstance(root) ?? null;
    }

    Binding {
        target: root.renderer
        property: "item"
        value: root.item
    }
}
