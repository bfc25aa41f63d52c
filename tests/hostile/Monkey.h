#pragma once

#include <QAnimationDriver>
#include <QPoint>

class Dice;
class Forger;
class Journal;
class QQuickItem;
class WindowDriver;

/// A user who works the window's controls at random. So that a run can be repeated, the window is drawn and its
/// animations move only when the monkey says.
class Monkey : private QAnimationDriver
{
public:
    Monkey(WindowDriver &window, Dice &dice, Forger &forger, Journal &journal);

    /// Moves the animations on by a frame.
    void tick();

    void tap();
    void type();
    void pressKey();
    void hover();
    void scroll();
    void resize();

private:
    qint64 elapsed() const override { return m_elapsed; }
    void start() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// A point on a control of one of these classes in the topmost layer or, failing that, anywhere.
    QPoint aim(const QString &deed, std::initializer_list<const char *> classes);

    WindowDriver &m_window;
    Dice &m_dice;
    Forger &m_forger;
    Journal &m_journal;
    qint64 m_elapsed = 0;
};
