#pragma once

#include "platform/Observable.h"

class QUrl;
class QWindow;
class WindowWatcher;

/// What a phone supplies: its keys and gestures, its screen, the foreground, the browser and the way out.
class Device : public QObject
{
    Q_OBJECT
    OBSERVABLE(bool, isLandscape, setIsLandscape)

public:
    enum class Key { Back, Menu, Search, Home };
    Q_ENUM(Key)

    /// Starts to follow the application's window. The device keys no longer reach it, only `keyPressed`.
    void attach(QWindow *window);

    virtual void exit() = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// The screen's density, in the device-independent pixels that the views are laid out in.
    virtual double dotsPerInch() const = 0;

    /// Opens an http, https or market address outside the application, and refuses any other. When nothing outside
    /// can open an address that it may open, `openFailed` tells so.
    bool openAddress(const QUrl &url);

Q_SIGNALS:
    /// The window was minimised or hidden, or the application suspended. Losing the focus is not enough.
    void deactivated();
    void activated();
    void keyPressed(Device::Key key);
    /// One step of a zoom: `factor` is relative to the step before.
    void zoomed(double factor);
    /// No browser, or nothing else, took an address to open.
    void openFailed();

protected:
    virtual bool openOutside(const QUrl &url) = 0;
    QWindow *window() const;

private:
    WindowWatcher *m_watcher = nullptr;
};
