import QtQuick
import QtQuick.Layouts

// Lays out its children in a row, as a RowLayout does, for a row in another layout where a text that wraps stands
// beside other items: a picture beside what it says, a caption beside a button, a rule's number beside the rule.
//
// A RowLayout placed straight in another layout is laid out by that layout as it is resized, and Qt 6.4 then keeps the
// heights that its texts had before: resized twice before a frame, a text that now takes more lines spills out of its
// label, and one that takes fewer sits off its centre, until the next change of size. Inside an item of its own the row
// is a layout by itself, which lays its texts out again before it is drawn.
Item {
    default property alias content: row.data
    property alias spacing: row.spacing

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.fill: parent
    }
}
