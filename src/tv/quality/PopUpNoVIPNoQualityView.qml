import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpNoVIPNoQuality popup

    title: qsTrId("tv_high_quality")

    VIPOffer {
        channelId: root.popup.channelId
        headline: qsTrId("tv_high_quality_is_for_vip")
    }

    buttons: PriceButton {
        objectName: "buy"
        label: qsTrId("tv_buy_vip")
        price: root.popup.price
        fillColor: Theme.greenFill
        onClicked: root.popup.buy()
    }
}
