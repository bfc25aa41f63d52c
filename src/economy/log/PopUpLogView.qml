import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpLog popup

    title: `${qsTrId("logs_title")}: ${OutsideText.isolated(popup.user.nick)}`
    maximumWidth: parent.width || Screen.width
    fill: true
    lit: true
    padding: Theme.spacingLarge

    BarLogs {
        onSelectedChanged: root.popup.selected = selected

        Binding on selected {
            value: root.popup.selected
        }
    }

    PageHost {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 120
        page: root.popup.page
    }
}
