import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpRealsToMoney popup

    title: qsTrId("reals_convert_title")
    maximumWidth: 380

    PlainLabel {
        text: qsTrId("reals_convert_question")
        styleName: StyleName.midText
    }

    RowLayout {
        spacing: Theme.spacing

        Picture {
            size: 18
            source: Assets.url("real_18x18")
        }

        InputForm {
            id: input

            objectName: "amount"
            focus: true
            title: qsTrId("reals_convert_send")
            placeholderText: qsTrId("reals_convert_amount")
            inputMethodHints: Qt.ImhDigitsOnly
            onSend: typed => {
                root.popup.convert(typed);
                input.text = "0";
            }
        }
    }

    ValueRow {
        label: qsTrId("reals_convert_rate")
        value: `${RealUtils.getRealStr(1)} = ${QXMoney.getMoneyStrFull2(RealUtils.coinsPerReal)}`
    }
}
