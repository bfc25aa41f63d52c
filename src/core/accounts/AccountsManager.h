#pragma once

#include "platform/AccountsExtensions.h"

#include <memory>

/// Signs the user in with the device's first account: its access token is exchanged at the account site for a chat
/// session. Every failure is silent and leaves the user a guest.
class AccountsManager : public QObject
{
public:
    explicit AccountsManager(std::unique_ptr<AccountsExtensions> extension);

    /// Starts a sign-in, beside any that is under way.
    void getAuthToken();

    /// The extension's latest error text.
    QString error() const { return m_error; }

private:
    void onStatus(const AccountsExtensionEvent &event);
    void exchange(const QString &path, const QString &credentials);

    std::unique_ptr<AccountsExtensions> m_extension;
    QStringList m_accounts;
    QString m_error;
};
