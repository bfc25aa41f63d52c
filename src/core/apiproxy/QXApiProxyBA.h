#pragma once

#include "core/apiproxy/QXApiProxy.h"

class HostPage;

/// The bridge to the service's own web page, through the object that loaded the client into it. The page signs the
/// user in and out with the functions "logIn" and "logOut".
class QXApiProxyBA final : public QXApiProxy
{
public:
    /// The loader must outlive the bridge.
    explicit QXApiProxyBA(HostPage &loader);

    /// Tells the page that the client is ready.
    void init();
    static void logIn(const QString &email, const QString &key);

    void changeLocale(const QString &locale) override;
    void showLogIn(const QString &text) override;
    void showStopToGuest() override;
    void addPayRequest() override;
    void removePayRequest() override;

private:
    HostPage &m_loader;
};
