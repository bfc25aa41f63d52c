import QtQuick
import Vorlano.Ui

// A flat button with a coin before its caption.
FlatButtonBase {
    id: root

    contentItem: CenteredRow {
        Picture {
            size: 18
            source: Assets.url("point_18x18")
        }

        LineLabel {
            text: root.label
            styleName: StyleName.base
            color: root.color
            Accessible.ignored: true
        }
    }
}
