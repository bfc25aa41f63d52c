#pragma once

#include <QQmlEngine>

#include <memory>

class QQuickWindow;

/// Puts the application on the screen: its QML engine and its one window. It must not outlive QX.
class MainWindow
{
public:
    MainWindow();
    ~MainWindow();

    /// Null when the views cannot be loaded, which has been reported as a warning.
    QQuickWindow *window() const { return m_window.get(); }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
