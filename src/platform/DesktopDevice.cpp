/*
 * Provides the desktop's side of quitting, staying awake, measuring the screen and opening links.
 * Staying awake is a small state machine: setKeepAwake records the wish, and updateScreenSaver
 * brings the screen saver service into line with it, using m_inhibitCookie as the sign that an
 * inhibition is held.
 */
#include "platform/DesktopDevice.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr double usualDotsPerInch = 96;

QDBusPendingCall callScreenSaver(const QString &method, const QVariantList &arguments)
{
    const QString service = u"org.freedesktop.ScreenSaver"_s;
    QDBusMessage message = QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

void DesktopDevice::exit()
{
    QCoreApplication::exit();
}

void DesktopDevice::setKeepAwake(bool keepAwake)
{
    m_keepAwake = keepAwake;
    // Without an address, asking for the bus would block while one is launched.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        updateScreenSaver();
}

void DesktopDevice::updateScreenSaver()
{
    // One request is under way at a time. If the wish turns false while Inhibit is unanswered,
    // this returns; the reply then stores the cookie and calls here again, which releases it.
    if (m_isAsking || m_keepAwake == m_inhibitCookie.has_value())
        return;
    if (m_inhibitCookie) {
        // The reply is not awaited, and the cookie is forgotten straight away.
        callScreenSaver(u"UnInhibit"_s, {*m_inhibitCookie});
        m_inhibitCookie.reset();
        return;
    }

    m_isAsking = true;
    const QDBusPendingCall call = callScreenSaver(u"Inhibit"_s, {QCoreApplication::applicationName(), u"Live TV"_s});
    // The watcher is a child of this object, which is also the connection's context, so no reply
    // reaches a destroyed device.
    connect(new QDBusPendingCallWatcher(call, this), &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *watcher) {
                watcher->deleteLater();
                m_isAsking = false;
                // A failed call leaves no cookie and is not repeated until setKeepAwake is called
                // again.
                if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid()) {
                    m_inhibitCookie = reply.value();
                    updateScreenSaver();
                }
            });
}

double DesktopDevice::dotsPerInch() const
{
    const QScreen *screen = window() ? window()->screen() : QGuiApplication::primaryScreen();
    // Qt lays views out in pixels that a scaled screen enlarges, so fewer of them make an inch.
    const double dots = screen ? screen->physicalDotsPerInch() / screen->devicePixelRatio() : 0;
    // A screen of 192 physical dots per inch at a ratio of 2 gives 96. A screen that reports no
    // physical size can yield infinity or no number, and the usual value stands in.
    return std::isfinite(dots) && dots > 0 ? dots : usualDotsPerInch;
}

bool DesktopDevice::openOutside(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
