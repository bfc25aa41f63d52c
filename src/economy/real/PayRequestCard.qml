import QtQuick
import Vorlano
import Vorlano.Ui

// The particulars of a pending payout request.
Card {
    id: root

    property PayRequest pay: null

    PlainLabel {
        text: qsTrId("reals_request_pending")
        styleName: StyleName.baseTextYellow
    }

    ValueRow {
        label: qsTrId("reals_request_amount")
        value: RealUtils.getRealStr(root.pay?.reals ?? 0)
    }

    ValueRow {
        label: qsTrId("reals_request_sum")
        value: `${root.pay?.sum ?? 0} ${qsTrId("reals_roubles")}`
    }

    ValueRow {
        visible: value !== ""
        label: qsTrId("reals_request_account")
        value: root.pay?.accountYA ?? ""
    }

    ValueRow {
        visible: value !== ""
        label: qsTrId("reals_request_time")
        value: root.pay?.timeText ?? ""
    }
}
