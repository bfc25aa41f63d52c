pragma ComponentBehavior: Bound
import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpUserEdit popup

    title: qsTrId("admin_edit_title")
    maximumWidth: 500
    maximumHeight: 600
    fill: true

    ListPane {
        id: list

        objectName: "list"
        model: root.popup.fields
        loading: root.popup.loading
        spacing: 0

        delegate: UserEditItem {
            width: list.rowWidth
        }
    }

    buttons: [
        BlueBut {
            objectName: "saveBut"
            title: qsTrId("admin_save")
            enabled: list.count > 0
            onClicked: root.popup.save()
        }
    ]
}
