import QtQuick
import Vorlano
import Vorlano.Ui

// The application's screens and layers, from the bottom up.
FocusScope {
    id: root

    readonly property bool isConnected: QX.state === QX.Normal

    focus: true

    Binding {
        target: QX.config
        property: "isStageVideoAvailable"
        value: root.GraphicsInfo.api !== GraphicsInfo.Unknown && root.GraphicsInfo.api !== GraphicsInfo.Software
    }

    ActionBar {
        id: actionBar

        width: parent.width
        visible: root.isConnected
    }

    QXLayoutView {
        id: content

        objectName: "content"
        anchors.fill: parent
        anchors.topMargin: actionBar.visible ? actionBar.height : 0
        visible: root.isConnected
        layout: QX.qxlayout
    }

    QXLayoutConnectView {
        objectName: "connectLayout"
        anchors.fill: parent
        visible: !root.isConnected
        layout: QX.connectLayout
    }

    // It leaves the action bar free, whose back button closes popups.
    QXPopuperView {
        anchors.fill: content
        popuper: QX.popuper
    }

    // Over the popups, whose nicks open it too.
    QXMenuShowerView {
        anchors.fill: parent
        shower: QX.menuShower
    }

    ToolTipSkin {}
}
