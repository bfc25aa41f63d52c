#pragma once

#include <QString>

class Value;

/// The bridge to whatever hosts the client, for the things that only a host can do. This base stands for a host that
/// offers none of them.
class QXApiProxy
{
public:
    QXApiProxy() = default;
    Q_DISABLE_COPY_MOVE(QXApiProxy)
    virtual ~QXApiProxy() = default;

    virtual void changeLocale(const QString & /*locale*/) {}
    virtual void showInviteBox() {}
    virtual void showLogIn(const QString & /*text*/) {}
    virtual void showStopToGuest() {}
    /// Tells the host that the user has a payout request pending.
    virtual void addPayRequest() {}
    /// Tells the host that none is pending.
    virtual void removePayRequest() {}
    virtual void showInstallBox() {}
    virtual void showSettingsBox() {}
    /// Without a host's shop, the order goes to the chat server as it is.
    virtual void buyReal(const Value &order);
    virtual bool isFriends() const { return false; }
};
