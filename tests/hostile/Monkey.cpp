/*
 * Sends random input to the window and notes each deed in the journal before carrying it out, so
 * that a crash or a hang can be traced to it. Pointer deeds get their place from aim(), which
 * looks for enabled, visible controls in the topmost layer. As an animation driver the monkey also
 * supplies the time: it passes only in tick(), by a fixed frame, and the window's own update
 * requests are swallowed. What happens thus depends on the dice and the forger, not on the clock.
 */
#include "hostile/Monkey.h"

#include "hostile/Forger.h"
#include "hostile/Journal.h"
#include "ui_support/WindowDriver.h"

#include <QKeySequence>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 frameMilliseconds = 100;
constexpr auto controls = {"QQuickAbstractButton", "QQuickComboBox", "QQuickTextInput", "RichTextCanvas"};

/// What is left of the item inside the window and inside the items that clip it.
QRect sightOf(const QQuickItem &item)
{
    // Works in scene coordinates. An item 100 wide at x = 300 in a window 360 wide keeps a sight
    // 60 wide; one scrolled out of its clipping parent keeps an empty one, and aim() passes it
    // over.
    QRectF sight = item.mapRectToScene({{}, item.size()});
    for (const QQuickItem *outer = item.parentItem(); outer; outer = outer->parentItem()) {
        // The item without a parent is the root of the scene, which bounds the sight even if it
        // does not clip.
        if (outer->clip() || !outer->parentItem())
            sight &= outer->mapRectToScene({{}, outer->size()});
    }
    return sight.toRect();
}

bool coversTheRest(const QQuickItem &item)
{
    return item.inherits("PopupHost")
           || QByteArrayView(item.metaObject()->className()).startsWith("QXChatUserMenuView");
}

} // namespace

Monkey::Monkey(WindowDriver &window, Dice &dice, Forger &forger, Journal &journal)
    : m_window(window)
    , m_dice(dice)
    , m_forger(forger)
    , m_journal(journal)
{
    install();
    window.window().installEventFilter(this);
}

void Monkey::tick()
{
    // Time counts on even while no animation runs; start() sets it back to 0, so that each start
    // of the driver begins afresh.
    m_elapsed += frameMilliseconds;
    if (isRunning())
        advance();
}

void Monkey::tap()
{
    const QPoint point = aim(u"tap"_s, controls);
    // The second roll is made only if the first fails: 10% of the taps are touches, 9% double
    // clicks and 81% single clicks.
    if (m_dice.percent(10))
        m_window.tap(point, Pointer::Touch);
    else if (m_dice.percent(10))
        QTest::mouseDClick(&m_window.window(), Qt::LeftButton, {}, point);
    else
        QTest::mouseClick(&m_window.window(), Qt::LeftButton, {}, point);
}

void Monkey::type()
{
    const QString text = m_forger.text(u"typed"_s);
    const QPoint point = aim(u"type %1 into"_s.arg(Value(text).describe()), {"QQuickTextInput", "QQuickTextEdit"});
    QTest::mouseClick(&m_window.window(), Qt::LeftButton, {}, point);
    // Selecting all first makes the paste replace the old text; in the other 30% it is added to
    // what is there.
    if (m_dice.percent(70))
        QTest::keyClick(&m_window.window(), Qt::Key_A, Qt::ControlModifier);
    m_window.paste(text);
    if (m_dice.percent(40))
        QTest::keyClick(&m_window.window(), Qt::Key_Return);
}

void Monkey::pressKey()
{
    const Qt::Key key = m_dice.pick({Qt::Key_Back, Qt::Key_Escape, Qt::Key_Menu, Qt::Key_Home, Qt::Key_Search,
                                     Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace,
                                     Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_7});
    m_journal.note(u"press "_s + QKeySequence(key).toString());
    QTest::keyClick(&m_window.window(), key);
}

void Monkey::hover()
{
    QTest::mouseMove(&m_window.window(), aim(u"hover over"_s, controls));
}

void Monkey::scroll()
{
    const int notches = m_dice.pick({-20, -3, -3, 5});
    m_window.wheel(aim(u"scroll"_s, {"QQuickFlickable", "RichTextCanvas"}), notches);
}

void Monkey::resize()
{
    const QSize size = m_dice.pick({QSize(360, 640), QSize(360, 640), QSize(640, 360), QSize(1280, 800)});
    m_journal.note(u"resize to %1x%2"_s.arg(size.width()).arg(size.height()));
    m_window.resize(size);
}

void Monkey::start()
{
    m_elapsed = 0;
    QAnimationDriver::start();
}

bool Monkey::eventFilter(QObject * /*watched*/, QEvent *event)
{
    // Returning true keeps the request from the window, which would otherwise draw at moments that
    // differ from run to run.
    return event->type() == QEvent::UpdateRequest;
}

QPoint Monkey::aim(const QString &deed, std::initializer_list<const char *> classes)
{
    // Noted before the items are walked, so that a hang in the search itself is not blamed on the
    // deed before.
    m_journal.note(u"look"_s);
    QList<const QQuickItem *> targets;
    for (const QQuickItem *item : m_window.visibleItems()) {
        // Targets gathered so far lie beneath this item and are dropped; the search goes on with
        // what follows. This relies on visibleItems() listing lower items first.
        if (coversTheRest(*item))
            targets.clear();
        const auto isOfClass = [item](const char *name) { return item->inherits(name); };
        if (item->isEnabled() && std::ranges::any_of(classes, isOfClass) && !sightOf(*item).isEmpty())
            targets.append(item);
    }
    // Else most popups would be closed before their other controls have been tried.
    if (targets.size() > 1 && m_dice.percent(85))
        targets.removeIf([](const QQuickItem *item) { return item->objectName() == u"exitBut"; });
    // Falls back to the whole window when no control fits, and in 5% of the cases even when one
    // does, so that empty places are hit too.
    const QQuickItem *target =
        targets.isEmpty() || m_dice.percent(5) ? m_window.window().contentItem() : m_dice.pick(targets);
    const QRect sight = sightOf(*target);
    const QPoint point{sight.x() + m_dice.below(sight.width()), sight.y() + m_dice.below(sight.height())};
    // QML adds a suffix to the names of its types: "Button_QMLTYPE_12" is noted as "Button".
    const QString className = QString(target->metaObject()->className()).section(u"_QML"_s, 0, 0);
    m_journal.note(u"%1 %2 \"%3\" at %4,%5"_s.arg(deed, className, target->objectName(), QString::number(point.x()),
                                                  QString::number(point.y())));
    return point;
}
