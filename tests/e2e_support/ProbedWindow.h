#pragma once

#include "e2e_support/Screen.h"

#include <QJsonArray>
#include <QLocalSocket>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

/// A Qt Quick program on a `Screen`, worked by real clicks and keys, and read through the probe that Qt loads into it.
/// A target is an object name, an accessible name or a whole text; of several, the one in front counts.
class ProbedWindow
{
public:
    struct Element {
        QString text;
        QString accessibleName;
        QString objectName;
        /// What can be seen of it, and all of it.
        QRect area;
        QRect bounds;
        /// It is enabled and nothing in front would take the tap.
        bool isReachable = false;
    };

    /// Returns once the first frame is drawn.
    ProbedWindow(const Screen &screen, const QString &path, const QStringList &arguments, QStringList environment = {});

    Program &program() { return m_program; }
    const Screen &screen() const { return m_screen; }

    /// What shows at this moment.
    QList<Element> elements();
    QStringList texts();
    std::optional<Element> find(const QString &target);

    /// These wait until a text or an accessible name contains `text`, or none does any more.
    [[nodiscard]] testing::AssertionResult shows(const QString &text);
    [[nodiscard]] testing::AssertionResult stopsShowing(const QString &text);
    /// Waits for anything else. The failure says what was missed and what showed instead.
    [[nodiscard]] testing::AssertionResult waitFor(const QString &expectation, const std::function<bool()> &condition);
    /// Waits until the target can be tapped and has come to rest. It fails the test and is empty otherwise.
    QRect reach(const QString &target);
    void tap(const QString &target);
    /// Turns the wheel over `list` until the target shows.
    void scrollTo(const QString &target, const QString &list);

    /// Saves NAME.png in the folder that VORLANO_SCREENSHOTS names, if it is set.
    void screenshot(const QString &name);

    /// A stretch in which the application thread was busy, from its first event to the event loop's next wait.
    struct BusyStretch {
        double milliseconds;
        /// Of that, how long it waited for the render thread to sync its frames.
        double waitedForRender;
    };

    int framesDrawn();
    /// Those since the last call.
    std::vector<BusyStretch> takeBusyStretches();

private:
    QJsonArray ask(const QByteArray &question);
    bool contains(const QString &text);

    const Screen &m_screen;
    QTemporaryDir m_home;
    Program m_program;
    QLocalSocket m_probe;
};
