#pragma once

#include "platform/Device.h"

#include <QPointer>
#include <QWindow>

class QKeyEvent;
class QTouchEvent;

/// Turns what happens to a window into a device's keys, zoom, orientation and trips to the background.
class WindowWatcher final : public QObject
{
public:
    WindowWatcher(QWindow *window, Device *device);

    QWindow *window() const { return m_window; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool takeKey(const QKeyEvent &event);
    void followPinch(const QTouchEvent &event);
    void updateOrientation();
    void updateBackground();

    QPointer<QWindow> m_window;
    Device *m_device;
    bool m_isInBackground = false;
    double m_pinchSpan = 0;
};
