/*
 * Loads small pieces of QML into a test window and works the controls as a user would, with mouse,
 * touch and keys. Results are read back through properties, visible texts, rectangles and
 * screenshots. Single buttons go through loadButton(), which counts clicks in the root item and
 * leaves the pointer away from the control; rows, tabs and lists bring their own QML.
 */
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui_support/TestWindow.h"

namespace {

// A resting place for the pointer, far from the control that loadButton() puts at 20, 20.
constexpr QPoint outside(350, 630);

class Controls : public testing::Test
{
protected:
    /// Loads one control, named "it", whose clicks are counted.
    void loadButton(const QString &type, const QString &body = {})
    {
        // The counter lives in the root, outside the control, so it works for any type that has a
        // text and a clicked signal. The body is inserted last, as further property bindings.
        root = window.load(uR"(Item { id: root; property int clicks
            %1 { objectName: "it"; x: 20; y: 20; text: "caption"; onClicked: ++root.clicks; %2 } })"_s.arg(type, body));
        // A pointer left over the control by an earlier round would make it start in its hovered
        // look.
        window.hover(outside);
    }

    int clicks() const { return root->property("clicks").toInt(); }

    TestPlatform platform;
    TestWindow window;
    QQuickItem *root = nullptr;
    const QString it = u"it"_s;
};

TEST_F(Controls, EveryButtonAnswersMouseTouchAndKeyboardUnlessDisabled)
{
    // Each round loads a new control, and the count starts from zero again.
    for (const QString &type : u"GreenBut QXPriceBut RealPriceBut PriceButton MoneyButton FlatButton FlatBut Link "
                               "IconBackButtonSkin CheckOption RadioOption"_s.split(u' ')) {
        SCOPED_TRACE(type.toStdString());
        loadButton(type);
        window.tap(it, Pointer::Mouse);
        window.tap(it, Pointer::Touch);
        // Keys go to the item with the focus, so Tab must be able to reach the control before
        // Space can press it.
        window.press(Qt::Key_Tab);
        window.press(Qt::Key_Space);
        // One click each from mouse, touch and Space. A touch that was also delivered as a mouse
        // click would make it more.
        EXPECT_EQ(clicks(), 3);

        window.find(it)->setEnabled(false);
        window.tap(it);
        EXPECT_EQ(clicks(), 3);
        // The tap has brought the pointer onto the control, yet a disabled one must not report it
        // as being over.
        EXPECT_EQ(window.property(it, "over"), false);
    }
}

TEST_F(Controls, DimmedPriceButtonStillWorksAndWakesUnderThePointer)
{
    loadButton(u"QXPriceBut"_s, u"price: '5'; dimmed: true"_s);
    EXPECT_EQ(window.property(it, "opacity"), 0.5);

    window.hover(it);
    window.tap(u"5"_s);
    // The opacity is read only after the pointer has left, so waking must last and not end with
    // the hover.
    window.hover(outside);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(window.property(it, "opacity"), 1);

    // Passing through false makes the second assignment a real change, whatever value the property
    // held by then. That change dims the button again.
    window.find(it)->setProperty("dimmed", false);
    window.find(it)->setProperty("dimmed", true);
    EXPECT_EQ(window.property(it, "opacity"), 0.5);
}

TEST_F(Controls, LookChangesOnlyWhileThePointerIsOver)
{
    for (const QString &type : {u"BlueBut"_s, u"FlatButton"_s, u"Link"_s, u"QXPriceBut"_s}) {
        SCOPED_TRACE(type.toStdString());
        loadButton(type);
        // Comparing whole screenshots also catches traces that a hover leaves behind, not only a
        // missing hover look.
        const QImage atRest = window.screenshot();
        window.hover(it);
        EXPECT_NE(window.screenshot(), atRest);
        window.hover(outside);
        EXPECT_EQ(window.screenshot(), atRest);
    }
}

TEST_F(Controls, ButtonRowStacksWhatDoesNotFitAndClosesUpOverAHiddenButton)
{
    window.load(uR"(Item { ButtonRow { width: parent.width
        GreenBut { objectName: "first"; title: "A caption of a rather great length" }
        BlueBut { objectName: "second"; title: "And another that is just as long" } } })"_s);
    // The edges are exact for floating-point rectangles, so the second button has to lie below the
    // first with a gap between them.
    EXPECT_GT(window.rectOf(u"second"_s).top(), window.rectOf(u"first"_s).bottom());

    window.resize({800, 600});
    // In the wider window both captions fit side by side: the second button has moved up to the
    // top and ends at the right edge.
    EXPECT_EQ(window.rectOf(u"second"_s).topRight(), QPointF(800, 0));

    window.find(u"first"_s)->setProperty("showed", false);
    // The remaining button takes the whole row, with no space kept for the hidden one.
    EXPECT_EQ(window.rectOf(u"second"_s).width(), 800);
}

TEST_F(Controls, SixTabsAreAllInReachOnAPhone)
{
    const QStringList ids = u"Information Friends Presents Letters Privates Logins"_s.split(u' ');
    QString tabs;
    for (const QString &id : ids)
        tabs += u"OrangeTab { tabId: '%1'; title: '%1' } "_s.arg(id);
    window.load(u"Item { OrangeTabBar { objectName: 'it'; width: 312; %1 } }"_s.arg(tabs));

    for (const QString &id : ids) {
        window.tap(id, Pointer::Touch);
        EXPECT_EQ(window.property(it, "selected"), id);
        // Measured after the tap, so the tab must fit into the 312 pixels of the bar in its
        // selected look as well.
        EXPECT_LE(window.rectOf(id).right(), 312);
        for (const QString &other : ids)
            EXPECT_EQ(window.property(other, "selected"), other == id);
    }
}

TEST_F(Controls, HideChatTabTogglesThePanel)
{
    // The root item plays the chat panel: the tab is given the item and must flip isHide on it
    // directly.
    root = window.load(
        uR"(Item { id: root; property bool isHide; OrangeTabHideChat { objectName: "it"; chat: root } })"_s);
    window.tap(it);
    EXPECT_EQ(root->property("isHide"), true);
    window.tap(it, Pointer::Touch);
    EXPECT_EQ(root->property("isHide"), false);
}

TEST_F(Controls, RadioButtonsExcludeEachOther)
{
    // The two options are tied together by nothing but their common parent.
    window.load(uR"(ColumnLayout { RadioOption { objectName: "it"; checked: true } RadioOption { text: "other" } })"_s);
    window.tap(u"other"_s);
    EXPECT_EQ(window.property(it, "checked"), false);
}

TEST_F(Controls, DropDownChoosesByMouseAndByTouchAndClosesWhenCovered)
{
    root = window.load(uR"(Item { DropDown { objectName: "it"; model: ["one", "two", "three"] } })"_s);
    window.tap(it);
    window.tap(u"three"_s);
    // Indexes count from zero, so "three" is 2.
    EXPECT_EQ(window.property(it, "currentIndex"), 2);

    window.tap(it, Pointer::Touch);
    window.tap(u"two"_s, Pointer::Touch);
    // With the list closed only the chosen entry is left to see; an open one would add its own
    // texts.
    EXPECT_EQ(window.texts(), QStringList{u"two"_s});

    window.tap(it);
    // The list is open when its owner is hidden, and it must vanish along with it.
    root->setVisible(false);
    EXPECT_THAT(window.texts(), testing::IsEmpty());
}

} // namespace
