#pragma once

#include "platform/AccountsExtensions.h"

/// A device whose accounts the test chooses. Tokens come when the test reports them.
class ScriptedAccounts final : public AccountsExtensions
{
public:
    void getAccountsByType(const QString &type, AccountsHandler onAccounts) override
    {
        requests.append({"getAccountsByType", type});
        onAccounts(names);
    }

    void getAuthToken(const QString &type, const QString &name, const QString &scope) override
    {
        requests.append({"getAuthToken", type, name, scope});
    }

    void invalidateAuthToken(const QString &type, const QString &token) override
    {
        requests.append({"invalidateAuthToken", type, token});
    }

    void dispose() override { requests.append(QStringList{"dispose"}); }

    void report(AccountsExtensionEvent::Type type, const QString &code) { Q_EMIT statusReported({type, code}); }

    QStringList names;
    /// Each is the name of an operation followed by its arguments.
    QList<QStringList> requests;
};
