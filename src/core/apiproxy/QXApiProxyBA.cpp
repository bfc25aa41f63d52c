/*
 * Links the client and the page that loaded it in both directions. The constructor publishes the
 * functions through which the page signs the user in and out, and the overrides call page
 * functions of their own names, which are skipped if the page lacks them.
 */
#include "core/apiproxy/QXApiProxyBA.h"

#include "core/QX.h"
#include "core/apiproxy/HostPage.h"

QXApiProxyBA::QXApiProxyBA(HostPage &loader)
    : m_loader(loader)
{
    // Captures nothing, so the published function does not depend on the bridge.
    m_loader.publish("logIn", [](const Value &arguments) { QX::app().logInSession(arguments[0].toText()); });
    m_loader.publish("logOut", [](const Value &) { QX::app().logOut(); });
}

void QXApiProxyBA::init()
{
    m_loader.call("initApp");
}

void QXApiProxyBA::logIn(const QString &email, const QString &key)
{
    QX::app().logIn(email, key);
}

void QXApiProxyBA::changeLocale(const QString &locale)
{
    m_loader.call("changeLocale", {locale});
}

void QXApiProxyBA::showLogIn(const QString &text)
{
    m_loader.call("showLogIn", {text});
}

void QXApiProxyBA::showStopToGuest()
{
    m_loader.call("showStopToGuest");
}

void QXApiProxyBA::addPayRequest()
{
    m_loader.call("addPayRequest");
}

void QXApiProxyBA::removePayRequest()
{
    m_loader.call("removePayRequest");
}
