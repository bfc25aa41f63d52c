pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property QXPopupBan popup
    readonly property int priceWidth: 84

    title: qsTrId("ban_title")
    maximumWidth: 380
    spacing: Theme.spacing

    SubjectCard {
        Layout.bottomMargin: Theme.spacingSmall
        picture: "ban"
        user: root.popup.user
        text: qsTrId("ban_hint")
    }

    Repeater {
        model: root.popup.offers

        QXPriceBut {
            required property var modelData

            objectName: `ban:${modelData.type}`
            Layout.fillWidth: true
            title: modelData.title
            price: modelData.price
            priceWidth: root.priceWidth
            onClicked: root.popup.ban(modelData.type)
        }
    }

    CheckOption {
        objectName: "anonim"
        text: qsTrId("ban_anonymously")
        checked: root.popup.anonim
        onToggled: root.popup.anonim = checked
    }

    Delimetr {}

    QXPriceBut {
        objectName: "cameraBan"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingSmall
        title: root.popup.cameraBanTitle
        price: root.popup.cameraBanPrice
        priceWidth: root.priceWidth
        onClicked: root.popup.cameraBan()
    }

    AccountTools {
        objectName: "accountTools"
        Layout.topMargin: Theme.spacingSmall
        visible: QX.me.admin
        popup: root.popup
    }
}
