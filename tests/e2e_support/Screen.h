#pragma once

#include "e2e_support/Program.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

/// An X server of its own on a free display, with a real pointer and keyboard, and its pixels open to view.
class Screen
{
public:
    explicit Screen(QSize size);

    QSize size() const { return m_pixels.size(); }
    /// Where an X client connects, such as ":3".
    const QString &display() const { return m_display; }
    /// The X server's.
    qint64 serverProcessId() const { return m_server.pid(); }
    /// What a program needs in its environment to show here.
    QStringList environment() const;

    /// The pixels as they are at this moment; the whole screen by default.
    QImage grab(const QRect &area = {}) const;

    void click(QPoint position) const;
    /// Negative notches scroll down.
    void wheel(QPoint position, int notches) const;
    void type(const QString &text) const;
    /// An X key name, such as "Escape", "F10" or "ctrl+a".
    void press(const QString &key) const;
    /// Gives a program's window the whole screen and the keyboard, as a window manager would.
    void fillWithWindowOf(const Program &program) const;
    /// Asks the windows of a process to close, as a window manager's close button does. Returns once the X server has
    /// passed the request on.
    void closeWindowsOf(qint64 processId) const;

private:
    void xdotool(const QStringList &arguments) const;

    QTemporaryDir m_folder;
    Program m_server;
    QString m_display;
    QFile m_frameBuffer;
    QImage m_pixels;
};
