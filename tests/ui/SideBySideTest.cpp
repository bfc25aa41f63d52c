#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/popup/QXPopuper.h"
#include "ui_support/Gallery.h"

namespace {

/// What such a row meets in a popup: a text beside a picture, texts in a column beside a taller picture, and a caption
/// beside a button. The frame is as wide as the window, so that every width gives the texts other lines.
const QString framedRows = uR"(Item {
    id: root
    property QXPopup host
    QXPopupSkin {
        hostComponent: root.host
        maximumWidth: Infinity
        SideBySide {
            spacing: Theme.spacingLarge
            Illustration { implicitWidth: 64; implicitHeight: 64; source: Assets.url("police_for_guest") }
            PlainLabel { text: "Вкажіть пошту та придумайте пароль. Ми надішлемо вам секретний ключ." }
        }
        SideBySide {
            spacing: Theme.spacingLarge
            Illustration { Layout.alignment: Qt.AlignTop; implicitWidth: 96; implicitHeight: 96 }
            ColumnLayout {
                PlainLabel { text: "Только для участников"; styleName: StyleName.middle }
                PlainLabel { text: "Участники пишут в чат, дарят подарки, заводят друзей и голосуют на выборах." }
            }
        }
        SideBySide {
            PlainLabel { text: "Сообщение увидят все зрители этого канала."; styleName: StyleName.smallText }
            GreenBut { title: "Отправить" }
        }
    }
})"_s;

TEST(SideBySide, TextsBesideTallerItemsKeepTheirLinesWhateverSizesTheWindowPassesThrough)
{
    TestPlatform platform;
    TestWindow window;
    const auto host = makeShared<QXPopup>();
    window.load(framedRows, {{u"host"_s, QVariant::fromValue(host.get())}});

    const int widths[] = {360, 480, 640, 800, 1280};
    for (const int first : widths) {
        for (const int second : widths) {
            window.resizeTwice({first, 800}, {second, 800});
            EXPECT_THAT(gallery::faults(window), testing::IsEmpty()) << first << " px, then " << second << " px";
        }
    }
}

} // namespace
