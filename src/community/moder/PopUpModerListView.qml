import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpModerList popup

    title: qsTrId("police_list_title")
    maximumWidth: 380
    maximumHeight: 640

    Card {
        visible: root.popup.state !== PopUpModerList.Loading

        ValueRow {
            label: qsTrId("police_places")
            value: root.popup.maxModers
        }

        ValueRow {
            label: qsTrId("police_vacancy")
            value: root.popup.vacancy
        }
    }

    Placeholder {
        Layout.margins: Theme.padding
        visible: root.popup.state !== PopUpModerList.Normal
        loading: root.popup.state === PopUpModerList.Loading
        emptyText: qsTrId("police_empty")
    }

    PoliceSection {
        objectName: "sherifsGroup"
        title: qsTrId("police_sheriffs")
        users: root.popup.sherifsList
    }

    PoliceSection {
        objectName: "permsGroup"
        title: qsTrId("police_permanent")
        users: root.popup.permsList
    }

    PoliceSection {
        objectName: "tempsGroup"
        title: qsTrId("police_temporary")
        users: root.popup.tempsList
    }
}
