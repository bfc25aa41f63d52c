#pragma once

#include "platform/AccountsExtensions.h"

/// The device's accounts on Linux: each operation runs a helper program, without a shell. A device without a helper
/// has no accounts.
class AccountsHelper final : public AccountsExtensions
{
public:
    explicit AccountsHelper(QString program);
    ~AccountsHelper() override;

    void getAccountsByType(const QString &type, AccountsHandler onAccounts) override;
    void getAuthToken(const QString &type, const QString &name, const QString &scope) override;
    void invalidateAuthToken(const QString &type, const QString &token) override;
    void dispose() override;

private:
    using LinesHandler = std::function<void(const QStringList &lines)>;

    void run(const QStringList &arguments, const QByteArray &input, LinesHandler onLines);
    void reportError(const QString &text);

    QString m_program;
};
