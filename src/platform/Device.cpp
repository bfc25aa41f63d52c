/*
 * Keeps the part of a device that is the same on each platform: it follows one window through a
 * child watcher and filters addresses by scheme before handing them to `openOutside`.
 */
#include "platform/Device.h"

#include "platform/WindowWatcher.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void Device::attach(QWindow *window)
{
    // A second call replaces the watcher, so one window at most is followed.
    delete m_watcher;
    m_watcher = new WindowWatcher(window, this);
}

QWindow *Device::window() const
{
    return m_watcher ? m_watcher->window() : nullptr;
}

bool Device::openAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != "http"_L1 && scheme != "https"_L1 && scheme != "market"_L1))
        return false;
    if (openOutside(url))
        return true;
    Q_EMIT openFailed();
    return false;
}

#include "moc_Device.cpp"
