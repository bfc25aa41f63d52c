import QtQuick
import QtQuick.Templates as T
import Vorlano.Ui

// Scrolls its children vertically, by flick, wheel or scroll bar, once `contentHeight` exceeds its height.
Flickable {
    // Scrolls just far enough to bring a descendant into sight.
    function reveal(item: Item) {
        let ancestor = item;
        while (ancestor && ancestor !== contentItem)
            ancestor = ancestor.parent;
        if (!ancestor || !interactive)
            return;
        const top = item.mapToItem(contentItem, 0, 0).y;
        contentY = Math.min(top, Math.max(contentY, top + item.height - height));
    }

    clip: interactive
    interactive: contentHeight > height + 1
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    T.ScrollBar.vertical: ThinScrollBar {}
}
