import QtQuick

// Makes the views of one kind of the grid's items. Each takes what it shows in its property `item`.
QtObject {
    property Component renderer

    function newInstance(cell: Item): Item {
        return renderer.createObject(cell, { "anchors.fill": cell }) as Item;
    }
}
