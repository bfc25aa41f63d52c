/*
 * Drives a popup layer through opening, queueing and hiding, and checks the order in which it
 * calls the hooks of its popups. Probes write their events into one list owned by the fixture,
 * which tests empty between steps, so that an expected string holds what happened since the last
 * reading. Opening covers the current popup, and hiding brings the covered one back.
 */
#include "support/Testing.h"
#include "ui/popup/PopUpSystem.h"
#include "ui/popup/QXPopuper.h"

#include <QPointer>

namespace {

/// Writes what happens to it into a shared log.
class Probe : public QXPopup
{
public:
    Probe(QString name, QStringList &log, std::function<void()> whenCreated = {})
        : m_name(std::move(name))
        , m_log(log)
        , m_whenCreated(std::move(whenCreated))
    {
    }

    void hide() override
    {
        m_log << m_name + u" own close"_s;
        QXPopup::hide();
    }

    std::function<void()> whenRemoved;

protected:
    void created() override
    {
        m_log << m_name + u" created"_s;
        if (m_whenCreated)
            m_whenCreated();
    }
    void addedToDisplay() override { m_log << m_name + u" added"_s; }
    void removedFromDisplay() override
    {
        m_log << m_name + u" removed"_s;
        // The hook is moved out before it runs, so a removal that it causes itself finds the
        // member empty.
        if (whenRemoved)
            std::exchange(whenRemoved, {})();
    }

private:
    QString m_name;
    QStringList &m_log;
    std::function<void()> m_whenCreated;
};

class Popuper : public testing::Test
{
protected:
    void TearDown() override { flushEvents(); }

    std::shared_ptr<Probe> open(const QString &name) { return layer.open<Probe>(name, log); }
    QString takeLog() { return std::exchange(log, {}).join(u", "); }

    // Declared before the layer and so destroyed after it: popups that the layer still holds keep
    // a reference to this list.
    QStringList log;
    QXPopuper layer;
};

TEST_F(Popuper, PopupsComeBackLastInFirstOutAndAreCreatedOnce)
{
    open(u"A"_s)->setPriority(101);
    open(u"B"_s);
    open(u"C"_s);
    EXPECT_EQ(takeLog(), u"A created, A added, A removed, B created, B added, B removed, C created, C added"_s);

    // The fourth hide meets an empty layer and logs nothing.
    for (const auto &expected : {u"C removed, B added"_s, u"B removed, A added"_s, u"A removed"_s, u""_s}) {
        EXPECT_EQ(layer.visible(), !expected.isEmpty());
        layer.hide();
        EXPECT_EQ(takeLog().toStdString(), expected.toStdString());
    }
}

TEST_F(Popuper, HideAllDropsTheWaitingPopupsUntold)
{
    const QPointer<Probe> waiting = open(u"A"_s).get();
    open(u"B"_s);
    takeLog();

    layer.hideAll();
    flushEvents();
    // A heard of its removal when B covered it, so clearing the stack tells B alone.
    EXPECT_EQ(takeLog(), u"B removed"_s);
    EXPECT_FALSE(waiting);

    open(u"C"_s);
    layer.hide();
    EXPECT_FALSE(layer.visible());
}

TEST_F(Popuper, OwnCloseActsOnlyWhileOnDisplay)
{
    const auto lower = open(u"A"_s);
    const auto upper = open(u"B"_s);

    // A covered popup that closes itself changes nothing: it even keeps its place and returns
    // after B. Likewise the second close of B must not take A down.
    lower->hide();
    EXPECT_EQ(layer.currentPopup(), upper.get());
    EXPECT_FALSE(lower->onDisplay());

    upper->hide();
    upper->hide();
    EXPECT_EQ(layer.currentPopup(), lower.get());
    EXPECT_TRUE(lower->onDisplay());
}

TEST_F(Popuper, HooksMayOpenAndClosePopups)
{
    // A's hook opens B before A is on display, so A waits without having been added.
    layer.open<Probe>(u"A"_s, log, [&] { open(u"B"_s); });
    EXPECT_EQ(takeLog(), u"A created, B created, B added"_s);

    // C opens from within B's removal, before the layer brings A back, so A goes on waiting.
    layer.current<Probe>()->whenRemoved = [&] { open(u"C"_s); };
    layer.hide();
    EXPECT_EQ(takeLog(), u"B removed, C created, C added"_s);

    // D hides the layer while being created: it never gets on display, and C, which it had
    // covered, returns.
    layer.open<Probe>(u"D"_s, log, [&] { layer.hide(); });
    EXPECT_EQ(takeLog(), u"C removed, D created, C added"_s);

    layer.hide();
    EXPECT_EQ(takeLog(), u"C removed, A added"_s);
}

TEST_F(Popuper, QueuedPopupComesUpAfterTheCurrentOneIsHiddenByItsClass)
{
    layer.open<PopUpSystem>(u"text"_s);
    layer.addQueue(makeShared<Probe>(u"A"_s, log));

    layer.hideByClass<Probe>();
    EXPECT_TRUE(layer.current<PopUpSystem>());
    layer.hideByClass<QXPopup>();
    EXPECT_EQ(takeLog(), u"A created, A added"_s);
}

TEST_F(Popuper, WhatWasPutAsideWhileNothingShowedIsDroppedByTheNextShow)
{
    layer.addQueue(makeShared<Probe>(u"A"_s, log));
    open(u"B"_s);
    layer.hide();
    EXPECT_EQ(takeLog(), u"B created, B added, B removed"_s);
    EXPECT_FALSE(layer.visible());
}

TEST_F(Popuper, ShieldRunsTheOwnCloseOfAPopupThatIsNotHard)
{
    open(u"A"_s)->setHard(true);
    open(u"B"_s);
    takeLog();

    // The first click closes B through its override, the second meets A, which is hard and stays.
    layer.onClickShield();
    layer.onClickShield();
    EXPECT_EQ(takeLog(), u"B own close, B removed, A added"_s);
}

TEST_F(Popuper, PopupThatOutlivesItsLayerCanStillBeClosed)
{
    auto shortLived = std::make_unique<QXPopuper>();
    const auto popup = shortLived->open<Probe>(u"A"_s, log);
    shortLived.reset();

    EXPECT_FALSE(popup->onDisplay());
    popup->hide();
}

} // namespace
