/*
 * Drives a window through synthetic input and reads back what its item tree shows. Actions that
 * name a target look it up with require(), turn it into a window position with reach() and pass
 * that to the overload that takes a point. Input is sent between two calls of settle(), so it
 * meets a finished layout and its effects are laid out before the caller looks. Lookups start from
 * visibleItems(), which settles too, so pointers from an earlier lookup may be gone after the next
 * call.
 */
#include "ui_support/WindowDriver.h"

#include "support/Testing.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// Lists a parent ahead of its children and skips the whole subtree of an invisible item. find()
// relies on this order when it lets later matches win.
void collectVisible(QQuickItem &item, QList<QQuickItem *> &items)
{
    if (!item.isVisible())
        return;
    items.append(&item);
    for (QQuickItem *child : item.childItems())
        collectVisible(*child, items);
}

// The device is made once and found again by its object name, so all drivers in the process share
// it. As a child of the application it is deleted together with it.
QPointingDevice *touchScreen()
{
    const QString name = u"touchScreen"_s;
    auto *device = qApp->findChild<QPointingDevice *>(name);
    if (!device) {
        device = QTest::createTouchDevice();
        device->setObjectName(name);
        device->setParent(qApp);
    }
    return device;
}

} // namespace

QString displayedText(const QQuickItem &item)
{
    // The classes are matched by name because Qt Quick keeps them private. An input is asked for
    // `displayText`, which holds the mask characters of a password field instead of its content.
    if (item.inherits("QQuickTextInput"))
        return item.property("displayText").toString();
    if (item.inherits("QQuickText") || item.inherits("QQuickTextEdit"))
        return item.property("text").toString();
    return {};
}

WindowDriver::WindowDriver(QQuickWindow &window)
    : m_window(window)
{
    window.show();
    window.requestActivate();
    // Items get key events only in an active window, so the wait comes before any input is sent.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void WindowDriver::resize(QSize size)
{
    m_window.resize(size);
    // The content item takes the size only once the platform's resize has reached the window.
    EXPECT_TRUE(waitUntil([&] { return m_window.contentItem()->size() == QSizeF(size); }));
    settle();
}

void WindowDriver::resizeTwice(QSize first, QSize size)
{
    // The platform hands each new size to the window with an expose, which draws a frame at once. Held back at the
    // first size, as when a window manager's second size comes before the next frame, the window and all that binds
    // to it pass through that size undrawn.
    struct FrameBlock : QObject {
        bool eventFilter(QObject * /*watched*/, QEvent *event) override
        {
            // Returning true swallows the event, so the window never gets to draw for it.
            return event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        }
    } block;
    const QSignalSpy drawn(&m_window, &QQuickWindow::frameSwapped);
    m_window.installEventFilter(&block);
    m_window.resize(first);
    EXPECT_TRUE(waitUntil([&] { return m_window.contentItem()->size() == QSizeF(first); }));
    m_window.removeEventFilter(&block);
    EXPECT_TRUE(drawn.empty()) << "a frame was drawn at the first size";
    resize(size);
}

void WindowDriver::settle()
{
    // Laying out makes and drops items, which posts further events.
    flushEvents();
    // Grabbing renders a frame on the spot, which forces the pending polish and layout; the image
    // itself is not needed.
    m_window.grabWindow();
    flushEvents();
}

int WindowDriver::framesWithin(std::chrono::milliseconds time)
{
    /// Sees the window's next update request, before the window serves it.
    struct UpdateWatch : QObject {
        bool hasCome = false;
        bool eventFilter(QObject * /*watched*/, QEvent *event) override
        {
            // The flag stays set once a request has come, and returning false lets the window
            // serve that request as usual.
            hasCome |= event->type() == QEvent::UpdateRequest;
            return false;
        }
    } watch;
    const QSignalSpy drawn(&m_window, &QQuickWindow::frameSwapped);
    const QDeadlineTimer end(time);
    // The condition turns true only at the deadline, so events are served for the whole span and
    // the result tells nothing new.
    std::ignore = waitUntil([&] { return end.hasExpired(); });
    m_window.installEventFilter(&watch);
    m_window.requestUpdate();
    // The filter runs just before the window's own handler in the same delivery. When the wait
    // ends, an owed frame has therefore been drawn and counted.
    EXPECT_TRUE(waitUntil([&] { return watch.hasCome; }));
    m_window.removeEventFilter(&watch);
    return int(drawn.size());
}

QImage WindowDriver::screenshot()
{
    settle();
    return m_window.grabWindow();
}

QList<QQuickItem *> WindowDriver::visibleItems()
{
    settle();
    QList<QQuickItem *> items;
    collectVisible(*m_window.contentItem(), items);
    return items;
}

QQuickItem *WindowDriver::find(const QString &target)
{
    // A name beats a text wherever the two stand in the tree, and among equals the last one
    // visited wins.
    QQuickItem *byName = nullptr;
    QQuickItem *byText = nullptr;
    for (QQuickItem *item : visibleItems()) {
        if (item->objectName() == target)
            byName = item;
        else if (displayedText(*item) == target)
            byText = item;
    }
    return byName ? byName : byText;
}

QStringList WindowDriver::texts()
{
    QStringList result;
    for (const QQuickItem *item : visibleItems()) {
        if (const QString text = displayedText(*item); !text.isEmpty())
            result.append(text);
    }
    return result;
}

bool WindowDriver::shows(const QString &text)
{
    return !texts().filter(text).isEmpty();
}

QVariant WindowDriver::property(const QString &target, const char *name)
{
    const QQuickItem *item = require(target);
    return item ? item->property(name) : QVariant();
}

QRectF WindowDriver::rectOf(const QString &target)
{
    const QQuickItem *item = require(target);
    // The rectangle starts at the item's own origin, so the mapping also takes in any scaling or
    // rotation of its parents.
    return item ? item->mapRectToScene({{}, item->size()}) : QRectF();
}

void WindowDriver::tap(const QString &target, Pointer pointer)
{
    if (QQuickItem *item = require(target))
        tap(reach(*item), pointer);
}

void WindowDriver::tap(QPoint position, Pointer pointer)
{
    settle();
    if (pointer == Pointer::Mouse) {
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, position);
    } else {
        // Each sequence is sent when its temporary dies at the end of the statement, so press and
        // release arrive as two events. Point id 0 ties them to the same finger.
        QTest::touchEvent(&m_window, touchScreen()).press(0, position);
        QTest::touchEvent(&m_window, touchScreen()).release(0, position);
    }
    settle();
}

void WindowDriver::hover(const QString &target)
{
    if (QQuickItem *item = require(target))
        hover(reach(*item));
}

void WindowDriver::hover(QPoint position)
{
    settle();
    QTest::mouseMove(&m_window, position);
    settle();
}

void WindowDriver::wheel(QPoint position, int notches)
{
    settle();
    // One notch is 120 units of angle: -2 notches give a vertical delta of -240.
    QWheelEvent event(position, m_window.mapToGlobal(position), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      {}, {}, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&m_window, &event);
    settle();
}

void WindowDriver::type(const QString &text)
{
    settle();
    // Splitting by code points keeps a surrogate pair, such as an emoji, together in one key
    // click.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, &m_window, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    settle();
}

void WindowDriver::paste(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    settle();
    QTest::keyClick(&m_window, key, modifiers);
    settle();
}

QQuickItem *WindowDriver::require(const QString &target)
{
    QQuickItem *item = find(target);
    // The expectation records the failure but does not stop the test, so null is still returned
    // and callers have to check for it.
    EXPECT_TRUE(item) << "No \"" << target.toStdString() << "\" among: " << texts().join(u" | ").toStdString();
    return item;
}

// Returns the item's centre in window coordinates, after scrolling each enclosing Flickable whose
// view does not contain that centre. With a view 400 high and an item 40 high centred at y = 500,
// the bound is 380, so `contentY` grows by 120 and the item ends flush with the lower edge. The
// walk goes outwards and maps the centre anew each time, so an outer view sees where the inner one
// has moved the item.
QPoint WindowDriver::reach(QQuickItem &item)
{
    const QPointF centre(item.width() / 2, item.height() / 2);
    for (QQuickItem *view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const qreal y = item.mapToItem(view, centre).y();
        const qreal distance = y - qBound(item.height() / 2, y, view->height() - item.height() / 2);
        if (y < 0 || y >= view->height())
            view->setProperty("contentY", view->property("contentY").toReal() + distance);
    }
    return item.mapToScene(centre).toPoint();
}
