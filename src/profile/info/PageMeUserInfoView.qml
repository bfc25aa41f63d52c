import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

ScrollPane {
    id: root

    required property PageMeUserInfo page

    contentHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: root.width
        spacing: Theme.spacingLarge

        UserCard {
            user: QX.me
            caption: qsTrId("profile_level").arg(QX.fameTable.getLevel(QX.me.fame))
        }

        Card {
            InputForm {
                objectName: "nickForm"
                placeholderText: qsTrId("nick_new")
                title: qsTrId("profile_buy_nick")
                price: QX.me.changeNickPrice
                restrict: root.page.nickAlphabet
                maxChars: root.page.nickMaxLength
                onSendClicked: text => root.page.buyNick(text)
            }

            RowLayout {
                spacing: Theme.spacingLarge

                LineLabel {
                    Layout.fillWidth: false
                    text: qsTrId("profile_sex")
                    styleName: StyleName.baseTextPassiv
                }

                RadioOption {
                    objectName: "male"
                    Layout.fillWidth: false
                    text: qsTrId("profile_male")
                    checked: !QX.me.sex
                    onToggled: root.page.chooseSex(false)
                }

                RadioOption {
                    objectName: "female"
                    Layout.fillWidth: false
                    text: qsTrId("profile_female")
                    checked: QX.me.sex
                    onToggled: root.page.chooseSex(true)
                }
            }
        }

        ButtonRow {
            Layout.fillWidth: true

            GreenBut {
                objectName: "editorBut"
                title: qsTrId("profile_edit_on_site")
                onClicked: root.page.openProfileEditor()
            }

            GreenBut {
                objectName: "vipBut"
                title: qsTrId("profile_vip_title")
                onClicked: root.page.showVIP()
            }
        }
    }
}
