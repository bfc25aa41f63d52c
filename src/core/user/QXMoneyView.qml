import QtQuick
import Vorlano
import Vorlano.Ui

// An amount of coins with their picture. A guest who taps it is asked to sign in.
ButtonBase {
    id: root

    property int amount: QX.me.money

    Accessible.name: QXMoney.getMoneyStrFull2(amount)

    onClicked: {
        if (QX.me.isGuest())
            QX.showGuest();
    }

    contentItem: Row {
        spacing: 3

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            source: Assets.url("point_18x18")
        }

        LineLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.amount
            styleName: StyleName.baseTextYellow
            font.underline: root.hovered
            Accessible.ignored: true
        }
    }

    ToolTipArea {
        text: "Монеты можно тратить на подарки, VIP аккаунты и прочее"
    }
}
