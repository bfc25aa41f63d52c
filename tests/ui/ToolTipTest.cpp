/*
 * Checks when a tooltip appears, where it stands and what takes it away. Most tests hover over two
 * areas side by side in a QML window and step the platform's clock past the show delay; the rest
 * call the tooltip or its manager directly. By default the tooltip stands 10 to the right of the
 * pointer and 22 below it.
 */
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "ui/tooltip/IToolTiped.h"
#include "ui/tooltip/ToolTipManager.h"
#include "ui_support/TestWindow.h"

namespace {

// Has zero offsets and a text of its own, so the position shows what the tooltip adds by itself.
class SelfDriven : public QObject, public IToolTiped
{
public:
    QString toolTip() const override { return u"own"_s; }
    void setToolTip(const QString &) override {}
    int toolTipDelay() const override { return 0; }
    int toolTipDX() const override { return 0; }
    int toolTipDY() const override { return 0; }
    int toolTipType() const override { return 0; }
};

class ToolTips : public testing::Test
{
protected:
    void SetUp() override
    {
        // This point lies below both areas, which end at 500, so neither has the pointer when the
        // scene loads.
        window.hover(QPoint(180, 600));
        window.load(uR"(Item {
            Item { objectName: "left"; width: 180; height: 500; ToolTipArea { text: "first" } }
            Item { x: 180; width: 180; height: 500; ToolTipArea { text: "second" } }
        })"_s);
    }

    void restAt(QPoint position)
    {
        window.hover(position);
        platform.clock().advance(ToolTipManager::showDelay);
    }

    TestPlatform platform;
    TestWindow window;
};

TEST_F(ToolTips, AppearsAfterTheDelayOnEachTargetAndFollowsThePointer)
{
    window.hover(QPoint(50, 50));
    platform.clock().advance(499ms);
    EXPECT_FALSE(window.shows(u"first"_s));
    platform.clock().advance(1ms);
    EXPECT_TRUE(window.shows(u"first"_s));

    window.hover(QPoint(60, 100));
    // A tooltip already shown moves at once: 60 + 10 and 100 + 22.
    EXPECT_EQ(window.rectOf(u"toolTip"_s).topLeft(), QPointF(70, 122));

    window.hover(QPoint(355, 100));
    // Crossing into the other area takes the tooltip down immediately, and the new target waits
    // the full delay again.
    EXPECT_FALSE(window.find(u"toolTip"_s));
    platform.clock().advance(500ms);
    EXPECT_TRUE(window.shows(u"second"_s));
    // 355 + 10 would start beyond the window's width of 360, so the tooltip is pushed left until
    // its right edge touches it.
    EXPECT_EQ(window.rectOf(u"toolTip"_s).right(), 360);
}

TEST_F(ToolTips, StandsBesideAPointerThatCameIntoTheWindowWithoutMoving)
{
    const QPointF pointer(50, 300);
    QEnterEvent entry(pointer, pointer, window.window().mapToGlobal(pointer));
    QCoreApplication::sendEvent(&window.window(), &entry);
    platform.clock().advance(ToolTipManager::showDelay);
    EXPECT_EQ(window.rectOf(u"toolTip"_s).topLeft(), QPointF(60, 322));
}

TEST_F(ToolTips, GoesOnLeavingOnAPressAndWithItsTarget)
{
    const std::function<void()> endings[] = {
        [&] { window.hover(QPoint(50, 600)); },
        [&] { window.tap(QPoint(50, 50)); },
        [&] { window.tap(QPoint(50, 50), Pointer::Touch); },
        [&] {
            window.find(u"left"_s)->setVisible(false);
            window.settle();
        },
        [&] { window.load(u"Item {}"_s); },
    };
    for (const auto &end : endings) {
        SCOPED_TRACE(&end - endings);
        // Loads the scene anew, because an ending may have hidden the area or replaced everything.
        SetUp();
        restAt({50, 50});
        EXPECT_TRUE(window.shows(u"first"_s));
        end();
        platform.clock().advance(1s);
        EXPECT_FALSE(window.find(u"toolTip"_s));
    }
}

TEST(ToolTip, StaysInsideTheScreenAlsoWhenItGrows)
{
    ToolTip tip;
    tip.move({-5, 900});
    EXPECT_EQ(tip.position(), QPointF(-5, 900));

    tip.setSize({100, 30});
    tip.setScreen({0, 0, 400, 300});
    // The lower limit lies 20 above the screen's edge: 300 - 30 - 20 = 250.
    EXPECT_EQ(tip.position(), QPointF(0, 250));

    tip.move({290, -1});
    // At 290 a width of 100 still fitted into 400; growing to 150 moves the tooltip to 400 - 150 =
    // 250.
    tip.setSize({150, 30});
    EXPECT_EQ(tip.position(), QPointF(250, 0));
}

TEST_F(ToolTips, TargetThatDrivesTheTooltipShowsItAtItsOwnOffsets)
{
    ToolTipManager manager;
    ToolTip &tip = *manager.toolTip();
    SelfDriven target;
    manager.enter(&target, u"text"_s);
    platform.clock().advance(1s);
    EXPECT_FALSE(tip.isShown());

    tip.setTarget(target);
    tip.show(1, 1);
    tip.show(5, 5);
    EXPECT_EQ(tip.text(), u"own"_s);
    // The first call places it at 1 + 0 and 1 + 0 + 20; the second, while it is shown, does not
    // move it.
    EXPECT_EQ(tip.position(), QPointF(1, 21));

    QObject ordinary;
    manager.enter(&ordinary, u"text"_s);
    platform.clock().advance(1s);
    EXPECT_EQ(tip.position(), QPointF(10, 22));
}

} // namespace
