/*
 * Tests how popups appear in a window: the frame around them, the focus, and the layer that holds
 * them above the screen. The window is built on a popup layer, so opening or hiding a popup there
 * changes what the window shows, and the tests look up the resulting items by name or text. Tests
 * of the frame alone load it with loadFrame() around a host popup that is never opened on the
 * layer.
 */
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/popup/PopUpNoMoney.h"
#include "ui/popup/PopUpSystem.h"
#include "ui/popup/QXPopuper.h"
#include "ui_support/TestWindow.h"

#include <QPointer>

namespace {

/// Has no view of its own, and replaces itself by another popup when it is closed.
class Twin : public PopUpSystem
{
    Q_OBJECT

public:
    explicit Twin(QXPopuper &layer)
        : PopUpSystem(u"twin"_s)
        , m_popuper(layer)
    {
    }

    void hide() override
    {
        // The popup leaves the layer before its successor is opened. The object must still exist
        // after the first call, since the second one uses its member.
        PopUpSystem::hide();
        m_popuper.open<PopUpNoMoney>(u"successor"_s);
    }

private:
    QXPopuper &m_popuper;
};

// The window is built on the layer and is declared after it, so it is also destroyed before it.
class PopupView : public testing::Test
{
protected:
    QQuickItem *loadFrame(const QString &content)
    {
        const QString qml = u"Item { id: root; property QXPopup host; QXPopupSkin { hostComponent: root.host; %1 } }"_s;
        return window.load(qml.arg(content), {{u"host"_s, QVariant::fromValue(host.get())}});
    }

    TestPlatform platform;
    QXPopuper layer;
    std::shared_ptr<QXPopup> host = makeShared<QXPopup>();
    TestWindow window{layer};
};

TEST_F(PopupView, CloseButtonRunsTheOwnCloseAndThePopupGoesWithItsView)
{
    // Only weak pointers are kept: they turn null on deletion, and the test itself does not keep
    // the popup alive.
    const QPointer<Twin> twin = layer.open<Twin>(layer).get();
    const QPointer<QQuickItem> view = window.find(u"popupFrame"_s);
    EXPECT_TRUE(window.shows(u"twin"_s));

    window.tap(u"exitBut"_s, Pointer::Touch);

    EXPECT_TRUE(window.shows(u"successor"_s));
    EXPECT_FALSE(view);
    // The view is gone at once, but the popup object may be deleted a little later.
    EXPECT_TRUE(waitUntil([&] { return !twin; }));
}

TEST_F(PopupView, CoveredViewIsKeptHiddenAndGetsItsFocusBack)
{
    layer.open<PopUpSystem>(u"lower"_s);
    const QPointer<QQuickItem> lower = window.find(u"popupFrame"_s);
    QQuickItem *focused = window.find(u"exitBut"_s);
    focused->forceActiveFocus();

    layer.open<PopUpSystem>(u"upper"_s);
    EXPECT_FALSE(window.shows(u"lower"_s));
    EXPECT_FALSE(lower->hasActiveFocus());

    layer.hide();
    // The same item must come back, not a new one that looks alike; otherwise the focus inside it
    // would be lost.
    EXPECT_EQ(window.find(u"popupFrame"_s), lower);
    EXPECT_TRUE(focused->hasActiveFocus());
}

TEST_F(PopupView, LayerTakesAllInputAndATapOutsideClosesNothing)
{
    const QQuickItem *screen = window.load(uR"(Item {
        id: root
        property int inputs
        Item { anchors.fill: parent; TapHandler { onTapped: ++root.inputs } WheelHandler { onWheel: ++root.inputs } }
        MyTextInput { objectName: "beneath"; y: 100; onTextEdited: ++root.inputs }
    })"_s);
    const auto useWindow = [&] {
        window.type(u"a"_s);
        window.tap(QPoint(20, 20), Pointer::Mouse);
        window.tap(QPoint(200, 20), Pointer::Touch);
        window.wheel({20, 20}, 1);
    };
    // Puts the focus into the field beneath, so that typing would reach it if the layer let keys
    // through.
    window.tap(u"beneath"_s);

    layer.open<PopUpSystem>(u"text"_s);
    // The close button is the only stop, so Tab and Backtab must both lead back to it and never to
    // the field beneath.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        window.press(key);
        EXPECT_TRUE(window.find(u"exitBut"_s)->hasActiveFocus());
    }
    useWindow();
    EXPECT_EQ(screen->property("inputs"), 0);
    EXPECT_TRUE(layer.visible());

    layer.hide();
    useWindow();
    EXPECT_EQ(screen->property("inputs"), 3);
}

TEST_F(PopupView, TextIsNeverMarkup)
{
    layer.open<PopUpSystem>(u"x"_s);
    // The height of a single line serves as the measure: a heading with a break in it, if
    // rendered, would be taller.
    const qreal oneLine = window.rectOf(u"x"_s).height();

    const QString markup = u"<h1>x<br>x</h1>"_s;
    layer.open<PopUpSystem>(markup);
    EXPECT_EQ(window.rectOf(markup).height(), oneLine);
}

TEST_F(PopupView, FrameFollowsItsPopupsTitleAndCloseSwitch)
{
    loadFrame({});
    // Without a title the content starts at 6; the title pushes it down to 44.
    EXPECT_EQ(window.property(u"contentGroup"_s, "y"), 6);
    host->setTitle(u"Title"_s);
    EXPECT_EQ(window.property(u"contentGroup"_s, "y"), 44);

    EXPECT_TRUE(window.find(u"exitBut"_s));
    host->setHideCloseBut(true);
    EXPECT_FALSE(window.find(u"exitBut"_s));
}

TEST_F(PopupView, FrameShrinksToASmallWindowAndScrollsToTheFocusedInput)
{
    loadFrame(uR"(maximumWidth: 800; maximumHeight: 600
        Item { implicitHeight: 700 }
        MyTextInput { objectName: "last" }
        buttons: GreenBut { objectName: "ok" })"_s);
    window.resize({1280, 800});
    // In the large window the frame keeps its maximum and is centred: (1280 - 800) / 2 = 240 and
    // (800 - 600) / 2 = 100.
    EXPECT_EQ(window.rectOf(u"popupFrame"_s), QRectF(240, 100, 800, 600));

    window.resize({640, 360});
    const QRectF frame = window.rectOf(u"popupFrame"_s);
    EXPECT_EQ(frame, QRectF(0, 0, 640, 360));
    // The buttons stay in the frame while the content scrolls, so "ok" is visible although the
    // field below the 700 high item is not.
    EXPECT_TRUE(frame.contains(window.rectOf(u"ok"_s)));
    EXPECT_FALSE(frame.contains(window.rectOf(u"last"_s)));

    // Nothing but the change of focus makes the content scroll here.
    window.find(u"last"_s)->forceActiveFocus();
    EXPECT_TRUE(window.rectOf(u"contentGroup"_s).contains(window.rectOf(u"last"_s)));
}

TEST_F(PopupView, AHalfHiddenButtonStaysUnderThePointerThatPressesIt)
{
    // The tall item pushes the button partly out of view, so only its upper part can be pressed.
    loadFrame(uR"(Item { implicitHeight: 560 }
        GreenBut { objectName: "ok"; implicitHeight: 100 })"_s);
    const QRectF button = window.rectOf(u"ok"_s);
    window.tap(button.topLeft().toPoint() + QPoint(10, 5));
    EXPECT_TRUE(window.find(u"ok"_s)->hasActiveFocus());
    // Pressing gives the button the focus, and a focused item is normally scrolled into view. Here
    // that would pull the button away from under the pointer in the middle of the press.
    EXPECT_EQ(window.rectOf(u"ok"_s), button);
}

} // namespace

#include "PopupViewTest.moc"
