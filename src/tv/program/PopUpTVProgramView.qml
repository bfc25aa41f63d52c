pragma ComponentBehavior: Bound
import QtQuick
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpTVProgram popup

    // Puts the show on air at the top, under the one that went before it.
    function scrollToPresent() {
        scroller.forceLayout();
        scroller.positionViewAtIndex(Math.max(0, popup.present - 1), ListView.Beginning);
    }

    title: popup.channel?.title ? qsTrId("tv_programme_of").arg(OutsideText.isolated(popup.channel.title)) : qsTrId("tv_programme")
    maximumWidth: 480
    maximumHeight: 600
    fill: popup.count > 0

    ListPane {
        id: scroller

        objectName: "scroller"
        model: root.popup.count
        spacing: 0
        loading: root.popup.isLoading
        loadingText: root.popup.notice
        emptyText: root.popup.notice
        onHeightChanged: root.scrollToPresent()
        onCountChanged: root.scrollToPresent()

        delegate: TVShowRow {
            required property int index

            width: scroller.rowWidth
            show: root.popup.showAt(index)
        }
    }
}
