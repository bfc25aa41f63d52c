import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpNoTVChannelLevel popup

    title: QX.tvChannels.getTitle(popup.channelId)

    VIPOffer {
        channelId: root.popup.channelId
        headline: qsTrId("tv_channel_is_for_vip")
    }
}
