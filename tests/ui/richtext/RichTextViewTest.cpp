/*
 * Drives the QML text view with mouse, touch and wheel input, and judges it by its visibleText
 * property or by screenshots. The fixture's flow is handed to the view once, and later changes to
 * the flow reach the view by themselves. Text is read after the window has settled, and tests that
 * scroll first wait until the movement has ended.
 */
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/richtext/RichFlow.h"
#include "ui_support/Gallery.h"

#include <QTest>

using testing::EndsWith;
using testing::StartsWith;

namespace {

class RichTextViewTest : public testing::Test
{
protected:
    void show(const QString &settings = {})
    {
        view = window.load(u"RichTextView { %1 }"_s.arg(settings), {{u"flow"_s, QVariant::fromValue(&flow)}});
    }

    // Lines start with their number and end in "#" and the number, so the first and last
    // characters in sight tell which lines stand at the edges. Between them come number % 30
    // words, none for 30 and 29 for 59, which makes the heights differ.
    void appendLines(int first, int last)
    {
        for (int number = first; number <= last; ++number)
            flow.append({{RichSpan{u"%1 %2 #%1"_s.arg(number).arg(u"word "_s.repeated(number % 30)), 0xFFFFFF}}});
    }

    std::string visibleText()
    {
        window.settle();
        return view->property("visibleText").toString().toStdString();
    }

    // Tells whether the movement came to rest in time, not whether anything moved; callers compare
    // the text for that.
    bool scrolled()
    {
        const QQuickItem *flickable = view->childItems().last();
        return waitUntil([flickable] { return !flickable->property("moving").toBool(); });
    }

    TestPlatform platform;
    // Declared before the window, so it outlives the view that holds a pointer to it.
    RichFlow flow;
    TestWindow window;
    QQuickItem *view = nullptr;
};

TEST_F(RichTextViewTest, ALinkAnswersMouseAndFingerAndMayRemoveItsOwnLine)
{
    show();
    for (const Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        // Takes away the paragraph that carries the link while the tap on it is still being
        // handled.
        const auto removeLine = [this] { flow.remove(flow.find("line")); };
        flow.append(
            {{RichLink{{{"tap here", 0x00CCFF}}, removeLine}, RichSpan{" but not on the rest", 0xFFFFFF}}, "line"});

        // At 120 the tap lands on the plain words of the same line, at 20 on the link.
        window.tap(QPoint(120, 10), pointer);
        EXPECT_EQ(visibleText(), "tap here but not on the rest");
        window.tap(QPoint(20, 10), pointer);
        EXPECT_EQ(visibleText(), "");
    }
}

TEST_F(RichTextViewTest, ALinkIsUnderlinedOnlyUnderThePointer)
{
    flow.append({{RichLink{{{"nick", 0x00CCFF}}}}});
    show();
    window.hover(QPoint(200, 200));
    const QImage plain = window.screenshot();

    window.hover(QPoint(12, 10));
    EXPECT_NE(window.screenshot(), plain);
    // Still on the nick's line but to the right of it, so the underline depends on the link and
    // not on the line.
    window.hover(QPoint(200, 10));
    EXPECT_EQ(window.screenshot(), plain);
}

TEST_F(RichTextViewTest, StaysAtItsEndThroughNewLinesAndResizes)
{
    show("followsEnd: true");
    appendLines(1, 200);
    EXPECT_THAT(visibleText(), EndsWith("#200"));

    // Each width wraps the lines differently and so changes the height of the whole text, yet its
    // end has to stay in sight.
    for (const QSize size : {QSize(1280, 800), QSize(200, 100), QSize(640, 360), QSize(360, 640)}) {
        window.resize(size);
        EXPECT_THAT(visibleText(), EndsWith("#200")) << size.width();
    }
}

TEST_F(RichTextViewTest, KeepsTheReadersPlaceOnceScrolledAway)
{
    appendLines(1, 200);
    show("followsEnd: true");
    const std::string atEnd = visibleText();
    window.wheel({100, 100}, 3);
    ASSERT_TRUE(scrolled());
    const std::string read = visibleText();
    ASSERT_NE(read, atEnd);

    appendLines(201, 210);
    // A line goes above the reader while ten come below, and neither may shift what is being read.
    flow.remove(flow.paragraphs().front());
    EXPECT_EQ(visibleText(), read);

    QMetaObject::invokeMethod(view, "scrollToEnd");
    EXPECT_THAT(visibleText(), EndsWith("#210"));
}

TEST_F(RichTextViewTest, ALongTextOpensAtItsTopAndIsDraggedAndScrolledByItsBar)
{
    appendLines(1, 10'000);
    show();
    EXPECT_THAT(visibleText(), StartsWith("1 "));

    const auto drag = [this](QPoint from, QPoint to) {
        QTest::mousePress(&window.window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&window.window(), from + (to - from) * step / 10);
            window.settle();
        }
        QTest::mouseRelease(&window.window(), Qt::LeftButton, {}, to, 200);
        // A failure here leaves just the lambda; the test itself goes on.
        ASSERT_TRUE(scrolled());
    };
    drag({100, 500}, {100, 100});
    EXPECT_THAT(visibleText(), testing::Not(StartsWith("1 ")));
    // At 355 the drag takes hold of the bar at the right edge, while the one at 100 pulled the
    // text itself.
    drag({355, 20}, {355, 639});
    EXPECT_THAT(visibleText(), EndsWith("#10000"));
    drag({355, 620}, {355, 0});
    EXPECT_THAT(visibleText(), StartsWith("1 "));
}

TEST_F(RichTextViewTest, EmptiesWhenItsFlowIsDestroyed)
{
    auto passing = std::make_unique<RichFlow>();
    passing->append({{RichSpan{"line"}}});
    view = window.load("RichTextView {}", {{"flow", QVariant::fromValue(passing.get())}});
    EXPECT_EQ(visibleText(), "line");

    // The view does not own this flow, so it has to let go of it when the flow is destroyed.
    passing.reset();
    EXPECT_EQ(visibleText(), "");
}

TEST_F(RichTextViewTest, DarkWordsPutTheirWholeLineOnACardButADarkNickDoesNot)
{
    const auto hasCard = [this](QRgb wordsColor) {
        const RichLink nick{{{"I", 0x00449F}}};
        flow.assign({{{nick, RichSpan{u" "_s.repeated(30), 0xFFFFFF}, RichSpan{"words", wordsColor}}}});
        window.settle();
        // The pixel lies over the 30 spaces, where no letter covers the background, so a high
        // lightness there means a card. The nick is equally dark in both calls; the colour of the
        // words alone differs.
        return window.screenshot().pixelColor(60, 2).lightness() > 200;
    };
    show();
    EXPECT_TRUE(hasCard(0x7E4136));
    EXPECT_FALSE(hasCard(0xFFFFFF));
}

TEST_F(RichTextViewTest, Gallery)
{
    const RichLink nick{{{"Марина", 0x00CCFF}, {"VIP", 0x00CCFF, true}}};
    for (const QRgb color : {0xFFFFFF, 0x000000, 0x00449F, 0x770077, 0x7E4136, 0x456000, 0xCC0066, 0xEC1318})
        flow.append({{nick, RichSpan{" каждый цвет остаётся собой и читается, даже если строка перенесена ", color},
                      RichPicture{"smile_wink"}}});
    flow.append({{RichSpan{"05.03 09:07 "}, RichPicture{"point_18x18", 5}, RichSpan{" +150 ", 0x336600}}});
    // Markup that has to appear as typed, right-to-left words followed by digits, and a run of 120
    // letters with no place to break.
    flow.append({{RichSpan{"<b>не разметка</b> שלום עולם 123 " + u"ж"_s.repeated(120), 0x770077}}});

    const QVariantMap properties{{"flow", QVariant::fromValue(&flow)}};
    gallery::view("rich-text", "RichTextView {}", properties);
    // The alias lets the rectangle take the same property map as the bare view, so the same lines
    // are also checked on the page colour.
    gallery::view("rich-text-page", R"(Rectangle {
        property alias flow: text.flow
        color: Theme.page
        RichTextView { id: text; anchors.fill: parent; ground: Theme.page }
    })",
                  properties);
}

} // namespace
