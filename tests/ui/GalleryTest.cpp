/*
 * Arranges the shared controls and popups in typical and extreme states and hands each
 * arrangement, under a name, to the gallery functions. Most tests pass a piece of QML through
 * showFramed(), which sets it into a popup frame; finished popups go in as factories, and states
 * that need a pointer or an open list use a window of their own. The last test turns to the
 * gallery's own fault finder and gives it labels that are wrong on purpose.
 */
#include "ui_support/Gallery.h"

#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/popup/PopUpNoMoney.h"
#include "ui/popup/PopUpSystem.h"
#include "ui/popup/QXPopuper.h"

namespace {

// The platform is a member, so it is in place before a test shows anything and outlives everything
// that the test creates.
class KitGallery : public testing::Test
{
protected:
    /// Shows controls as they are met: in a popup's frame.
    void showFramed(const QString &name, const QString &content)
    {
        // The QML gets only a raw pointer to the host. The shared pointer here keeps the popup
        // alive until the view call has returned.
        const auto host = makeShared<QXPopup>();
        gallery::view(
            name,
            u"Item { id: root; property QXPopup host; QXPopupSkin { hostComponent: root.host\n%1 } }"_s.arg(content),
            {{u"host"_s, QVariant::fromValue(host.get())}});
    }

    TestPlatform platform;
};

TEST_F(KitGallery, SharedPopups)
{
    // Popups are passed as functions that make them, so nothing is built before the gallery asks
    // for it.
    gallery::popup(u"system"_s, [] { return makeShared<PopUpSystem>(u"Канал временно недоступен. Зайдите позже."_s); });
    // 900 wide letters without a single space: the text offers no place for an ordinary line break
    // between words and must still be laid out.
    gallery::popup(u"system-long"_s, [] { return makeShared<PopUpSystem>(u"Ш"_s.repeated(900)); });
    gallery::popup(u"no-money"_s, [] { return makeShared<PopUpNoMoney>(u"На этот подарок не хватает монет."_s); });
}

TEST_F(KitGallery, Buttons)
{
    // States are set as properties, such as down, enabled and dimmed, so no pointer is needed to
    // show them. The tab for hiding the chat gets a bare object that has just the isHide property.
    // The Repeater uses the value of Glyph.Warning as a count and draws shapes 1 up to that value;
    // a glyph numbered above Warning would not appear.
    showFramed(u"buttons"_s, uR"(
        title: "Кнопки"
        ButtonRow { GreenBut { title: "Принять" } BlueBut { title: "Войти" } OrangeBut { title: "Скрыть" } }
        ButtonRow { GreenBut { title: "Нажата"; down: true } BlueBut { title: "Выключена"; enabled: false } }
        ButtonRow {
            QXPriceBut { title: "Превратить в лягушку"; price: "150"; bonus: "+5" }
            QXPriceBut { title: "Снять все заклинания"; price: "30"; priceWidth: 64; dimmed: true }
        }
        ButtonRow { RealPriceBut { title: "Смотреть"; price: "12" } QXPriceBut { title: "Даром" } }
        ButtonRow { PriceButton { label: "Отправить"; price: "1" } MoneyButton { label: "Монеты"; color: Theme.gold } }
        RowLayout {
            FlatButton { label: "Каналы"; glyph: Glyph.Tiles }
            FlatBut { icon.source: Assets.url("thumb_up") }
            IconBackButtonSkin {}
            IconChatButtonSkin { down: true }
            OrangeTabHideChat { chat: QtObject { property bool isHide: true } }
        }
        Link { text: "Правила выборов" }
        Flow {
            Layout.fillWidth: true; spacing: 8
            Repeater { model: Glyph.Warning; Glyph { shape: index + 1 } }
        }
        buttons: [ ColorBut { title: "Отмена" }, GreenBut { title: "Готово" } ])"_s);
}

TEST_F(KitGallery, Inputs)
{
    // Covers the tight cases along with the usual ones: a title too long for one line, twenty
    // sentences in an area 80 high, and a disabled option whose caption has to wrap. The password
    // field takes the focus once it is complete, which shows the focused look and the masked text
    // together.
    showFramed(u"inputs"_s, uR"(
        title: "Очень длинный заголовок, которому тесно в одной строке"
        TextInputDefault { defaultText: "Электронная почта" }
        TextInputDefault { isPass: true; text: "secret"; Component.onCompleted: forceActiveFocus() }
        MyTextInput { text: "Выключено"; enabled: false }
        InputForm { text: "Новый ник"; title: "Сменить"; price: "50" }
        ScrollTextArea { implicitHeight: 80; text: "Строка письма. ".repeat(20) }
        DropDown { model: ["Первый", "Второй"] }
        RowLayout { CheckOption { text: "Анонимно"; checked: true } CheckOption { text: "Лично" } }
        RowLayout { RadioOption { text: "На час"; checked: true } RadioOption { text: "На сутки" } }
        CheckOption { text: "Выключенный флажок с подписью, которая не помещается в строку"; enabled: false })"_s);
}

TEST_F(KitGallery, TabsAndLists)
{
    // The tabs use the same string as id and title, so "Друзья" in the bar selects the second one.
    // The long list has 5000 rows, with the row of index 1 selected. The two panes at the bottom
    // have no model, and show the loading state and the empty state next to each other.
    showFramed(u"lists"_s, uR"(
        title: "Профиль"; fill: true; maximumWidth: 720; maximumHeight: 620
        OrangeTabBar {
            selected: "Друзья"
            Repeater {
                model: ["Анкета", "Друзья", "Подарки", "Почта", "Приваты", "Входы"]
                OrangeTab { tabId: modelData; title: modelData }
            }
        }
        ListPane {
            model: 5000
            delegate: ListRow {
                selected: index === 1
                Picture { source: Assets.url("user_female") }
                LineLabel { text: "Зрительница " + index }
                FlatButton { glyph: Glyph.Close; fillColor: "transparent" }
            }
        }
        RowLayout { Layout.fillHeight: false; ListPane { loading: true } ListPane {} })"_s);
}

TEST_F(KitGallery, LabelsAndPanels)
{
    // The labels are made from the keys of Theme.textStyles, so a new style shows up here by
    // itself, provided that StyleName has an entry of the same name.
    showFramed(u"labels"_s, uR"(
        Flow {
            Layout.fillWidth: true; spacing: 8
            Repeater {
                model: Object.keys(Theme.textStyles)
                PlainLabel { styleName: StyleName[modelData]; text: modelData }
            }
        }
        Delimetr {}
        Card {
            ValueRow { label: "На счету"; value: "1 250"; Picture { source: Assets.url("point_18x18") } }
            DelimetrLight {}
            ValueRow { label: "Слава"; value: "Звезда"; valueStyle: StyleName.baseTextYellow }
            ProgressLine { value: 0.6 }
        }
        Illustration { source: Assets.url("toad_effect") }
        Notice { glyph: Glyph.Warning; tint: Theme.warning; text: "Действие нельзя отменить." })"_s);
}

TEST_F(KitGallery, OpenDropDownAndToolTip)
{
    // Hovering and tapping need a window that the test can reach, so the content is not shown
    // through showFramed().
    TestWindow window;
    window.load(uR"(Item {
        DropDown { objectName: "choice"; x: 16; y: 100; width: 240; model: ["Первый", "Второй", "Третий"] }
        BlueBut { objectName: "button"; x: 16; y: 16; title: "Слава"; ToolTipArea { text: "Растёт от подарков" } }
    })"_s);

    gallery::window(u"tooltip"_s, window, [&] {
        window.hover(u"button"_s);
        // Moves the platform's clock on by a second after the hover, so a tip that waits for the
        // pointer to rest costs no real time.
        platform.clock().advance(1s);
    });
    // The list must be open before its second entry can be found and hovered. The window is the
    // same one as for the tip.
    window.tap(u"choice"_s);
    gallery::window(u"drop-down"_s, window, [&] { window.hover(u"Второй"_s); });
}

TEST_F(KitGallery, ObjectsToRawKeysAndStrayText)
{
    TestWindow window;
    // Three of the four texts are at fault: one reads like a key that was never looked up, one is
    // wider than its 10 pixels, and one starts at 350 and runs over the edge. The text at 1500 is
    // far below the frame too, but it lies in a Flickable and can be scrolled to.
    window.load(uR"(Item {
        Text { text: "some_key" }
        Text { text: "narrow"; width: 10 }
        Text { text: "stray"; x: 350 }
        Flickable { anchors.fill: parent; contentHeight: 2000; Text { text: "below"; y: 1500 } }
    })"_s);

    // ElementsAre also fixes the order and the number of the reports, so a complaint about "below"
    // would fail here.
    EXPECT_THAT(gallery::faults(window),
                testing::ElementsAre(u"raw bundle key: some_key"_s, u"larger than its label: narrow"_s,
                                     u"outside the frame: stray"_s));
}

} // namespace
