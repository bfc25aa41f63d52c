/*
 * Checks how Device turns what happens to its window into keys, zoom factors, orientation and
 * notices of leaving and returning. The fixture attaches a FakeDevice to a window of 300 by 400
 * and waits until it is active; each test then sends input to that window or changes it, and reads
 * the device's signals or state.
 */
#include "support/TestPlatform.h"
#include "support/Testing.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using testing::DoubleNear;
using testing::ElementsAre;
using Key = Device::Key;

namespace {

// Answers true to Qt::ImEnabled alone, which is how Qt learns that an item takes text input.
class TextField : public QQuickItem
{
public:
    using QQuickItem::QQuickItem;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override { return query == Qt::ImEnabled; }
};

class DeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 400);
        device.attach(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    FakeDevice device;
    QQuickWindow window;
};

} // namespace

TEST_F(DeviceTest, DesktopKeysStandInForTheDeviceKeys)
{
    std::vector<Key> keys;
    QObject::connect(&device, &Device::keyPressed, [&](Key key) { keys.push_back(key); });

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_A, Qt::Key_F10, Qt::Key_Search, Qt::Key_Home})
        QTest::keyClick(&window, key);
    QTest::mouseClick(&window, Qt::BackButton);
    // Five keys and a mouse button give five entries: A adds none, and the mouse's back button
    // adds the last Back.
    EXPECT_THAT(keys, ElementsAre(Key::Back, Key::Menu, Key::Search, Key::Home, Key::Back));

    keys.clear();
    TextField field(window.contentItem());
    field.forceActiveFocus();
    // With the text field focused, Home is left to it for moving the cursor, while Back still
    // reaches the device.
    QTest::keyClick(&window, Qt::Key_Home);
    QTest::keyClick(&window, Qt::Key_Back);
    EXPECT_THAT(keys, ElementsAre(Key::Back));
}

TEST_F(DeviceTest, ZoomsByTwoFingersAndByControlWheel)
{
    std::vector<double> factors;
    QObject::connect(&device, &Device::zoomed, [&](double factor) { factors.push_back(factor); });
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());

    QTest::touchEvent(&window, screen.get()).press(0, {100, 100}).press(1, {150, 100});
    QTest::touchEvent(&window, screen.get()).move(0, {100, 100}).move(1, {200, 100});
    // Fingers 50 apart and then 100 apart give the factor 2; the release at 290 must add none.
    QTest::touchEvent(&window, screen.get()).release(0, {100, 100}).release(1, {290, 100});
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier}) {
        QWheelEvent wheel({}, {}, {}, {0, 120}, Qt::NoButton, modifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
    }

    EXPECT_THAT(factors, ElementsAre(DoubleNear(2, 0.01), DoubleNear(1.1, 0.01)));
}

TEST_F(DeviceTest, OnlyAWindowOutOfSightIsInTheBackground)
{
    const QSignalSpy departures(&device, &Device::deactivated);
    const QSignalSpy returns(&device, &Device::activated);
    QWindow other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(departures.count(), 0);

    // Minimizing and then hiding is one departure, not two.
    window.showMinimized();
    window.hide();
    EXPECT_EQ(departures.count(), 1);
    EXPECT_EQ(returns.count(), 0);

    window.showNormal();
    EXPECT_EQ(returns.count(), 1);
}

TEST_F(DeviceTest, OrientationFollowsTheWindow)
{
    EXPECT_FALSE(device.isLandscape());
    // 300 by 400 is upright and 500 by 400 is wider than high.
    window.resize(500, 400);
    EXPECT_TRUE(waitUntil([&] { return device.isLandscape(); }));
}

TEST_F(DeviceTest, OpensOnlyWebAndStoreAddresses)
{
    for (const char *address :
         {"https://a.test/", "file:///bin/sh", "market://details?id=a", "javascript:1", "/bin/sh"})
        device.openAddress(QUrl(address));

    EXPECT_THAT(device.openedAddresses, ElementsAre(QUrl("https://a.test/"), QUrl("market://details?id=a")));
}
