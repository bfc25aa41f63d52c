import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpBuyReal popup

    readonly property bool isPending: !popup.loading && popup.pay !== null

    title: qsTrId("reals_title")

    buttons: [
        BlueBut {
            objectName: "convert"
            title: qsTrId("reals_convert")
            onClicked: root.popup.openConversion()
        },
        OrangeBut {
            objectName: "request"
            visible: !root.isPending
            enabled: !root.popup.loading
            title: qsTrId("reals_request")
            onClicked: root.popup.openPayRequest()
        },
        OrangeBut {
            objectName: "cancel"
            visible: root.isPending
            title: qsTrId("reals_request_cancel")
            onClicked: root.popup.cancelPayRequest()
        }
    ]

    Notice {
        picture: Assets.url("real_large")
        tint: Theme.success
        text: qsTrId("reals_about")
    }

    Card {
        visible: !root.isPending

        Placeholder {
            Layout.fillWidth: true
            loading: root.popup.loading
            emptyText: qsTrId("reals_request_none")
        }
    }

    PayRequestCard {
        // The layout gives a hidden card no width, and Qt 6.4 would keep the text heights of that first pass.
        implicitWidth: root.width - 2 * root.padding
        visible: root.isPending
        pay: root.popup.pay
    }
}
