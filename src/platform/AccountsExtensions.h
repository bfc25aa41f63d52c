#pragma once

#include "platform/AccountsExtensionEvent.h"

#include <QObject>
#include <QStringList>

#include <functional>

/// The accounts of the device and their access tokens. No operation waits for its answer.
class AccountsExtensions : public QObject
{
    Q_OBJECT

public:
    using AccountsHandler = std::function<void(const QStringList &names)>;

    /// When the listing fails, an error status is reported and the handler is not called.
    virtual void getAccountsByType(const QString &type, AccountsHandler onAccounts) = 0;
    /// The token, or an error, arrives as a status.
    virtual void getAuthToken(const QString &type, const QString &name, const QString &scope) = 0;
    virtual void invalidateAuthToken(const QString &type, const QString &token) = 0;
    /// Drops what is under way, of which nothing more is heard. The next operation starts afresh.
    virtual void dispose() = 0;

Q_SIGNALS:
    void statusReported(const AccountsExtensionEvent &event);
};
