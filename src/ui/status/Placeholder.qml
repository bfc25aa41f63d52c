import QtQuick
import QtQuick.Layouts
import Vorlano.Ui

// Stands in for content that is still `loading`, or that turned out to be empty.
ColumnLayout {
    id: root

    property bool loading: false
    property string loadingText: qsTrId("ui_loading")
    property string emptyText: qsTrId("ui_nothing_here")

    spacing: Theme.spacing

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        visible: root.loading
    }

    Glyph {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        visible: !root.loading
        shape: Glyph.Tray
        color: Theme.textFaint
    }

    PlainLabel {
        text: root.loading ? root.loadingText : root.emptyText
        styleName: StyleName.baseTextPassiv
        horizontalAlignment: Text.AlignHCenter
    }
}
