import QtQuick
import QtQuick.Layouts
import Vorlano
import Vorlano.Ui

QXPopupSkin {
    id: root

    required property PopUpUserAnonimInfo popup

    title: qsTrId("anonim_revealed")
    maximumWidth: 380

    Card {
        SideBySide {
            spacing: Theme.spacingLarge

            ColumnLayout {
                spacing: Theme.spacingSmall

                PlainLabel {
                    text: qsTrId("anonim_known_as")
                    styleName: StyleName.smallText
                }

                QXUserNick {
                    user: root.popup.user
                    fontSize: Theme.fontMid
                    lineBreak: "toFit"
                }

                PlainLabel {
                    Layout.topMargin: Theme.spacing
                    text: qsTrId("anonim_really_is")
                    styleName: StyleName.smallText
                }

                QXUserNick {
                    user: root.popup.baseUser
                    fontSize: Theme.fontMid
                    lineBreak: "toFit"
                }
            }

            // The channel on which the anonymous user can be found.
            CameraPrev {
                visible: channelId !== ""
                channelId: root.popup.user.channelId
            }
        }
    }
}
