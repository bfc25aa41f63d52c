#pragma once

#include <QImage>
#include <QQuickItem>
#include <QStringList>

#include <chrono>

class QQuickWindow;

enum class Pointer { Mouse, Touch };

/// Looks at a window and works it as a user would. Only visible items are found; a target that is given as a string
/// is an objectName or else a whole text on screen, and a missing one fails the test.
class WindowDriver
{
public:
    explicit WindowDriver(QQuickWindow &window);

    QQuickWindow &window() const { return m_window; }
    void resize(QSize size);
    /// Resizes it to `first` and then to `size`, as a window manager may, with no frame drawn between the two: the
    /// window, and all that binds to its size, takes `first`, but it is drawn only at `size`.
    void resizeTwice(QSize first, QSize size);
    /// Delivers pending events and lays everything out. Every other call does this by itself.
    void settle();
    /// The frames that the window draws in that time, and the one that it owes at its end, if something has changed
    /// since its last frame: that one is drawn by the time the window has served a request to update, however late the
    /// platform serves it, since such a request draws nothing unless something asked for a frame.
    int framesWithin(std::chrono::milliseconds time);
    QImage screenshot();

    /// The topmost match, or null.
    QQuickItem *find(const QString &target);
    QList<QQuickItem *> visibleItems();
    QStringList texts();
    /// Whether any text on screen contains this one.
    bool shows(const QString &text);
    QVariant property(const QString &target, const char *name);
    /// In window coordinates.
    QRectF rectOf(const QString &target);

    /// Scrolls the target into sight first, if need be.
    void tap(const QString &target, Pointer pointer = Pointer::Mouse);
    void tap(QPoint position, Pointer pointer = Pointer::Mouse);
    void hover(const QString &target);
    void hover(QPoint position);
    /// Negative notches scroll down.
    void wheel(QPoint position, int notches);

    /// These go to the focused item.
    void type(const QString &text);
    void paste(const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

private:
    QQuickItem *require(const QString &target);
    QPoint reach(QQuickItem &item);

    QQuickWindow &m_window;
};

/// What a label or an input shows; empty for any other item.
QString displayedText(const QQuickItem &item);
