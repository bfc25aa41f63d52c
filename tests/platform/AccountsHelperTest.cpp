/*
 * Runs small shell scripts in place of the accounts helper program and checks how its arguments,
 * input, output and exit turn into answers. `install` writes the script, a request starts it, and
 * `awaitStatus` waits for the next reported status.
 */
#include "platform/AccountsHelper.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using Status = AccountsExtensionEvent::Type;

class AccountsHelperTest : public testing::Test
{
protected:
    AccountsHelperTest()
    {
        QObject::connect(&helper, &AccountsExtensions::statusReported,
                         [this](const AccountsExtensionEvent &event) { status = event; });
    }

    void install(const QByteArray &script)
    {
        // The file closes as the function ends, which has to come before a request runs it.
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script + '\n');
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    AccountsExtensionEvent awaitStatus()
    {
        EXPECT_TRUE(waitUntil([this] { return status.has_value(); }));
        // Empties the status, so that the next wait needs a new report.
        return std::exchange(status, std::nullopt).value();
    }

    QTemporaryDir folder;
    // The blank in the name shows that the path is not split into words. The folder is declared
    // before the helper and so outlives it.
    const QString program = folder.filePath(u"my helper"_s);
    std::optional<AccountsExtensionEvent> status;
    AccountsHelper helper{program};
};

TEST_F(AccountsHelperTest, NothingIsHeardOfARequestAfterDispose)
{
    // `$3` is the account's name, after the method and the type.
    install(R"(echo "token of $3")");
    helper.getAuthToken(u"com.test"_s, u"first"_s, u"scope"_s);
    helper.dispose();
    helper.getAuthToken(u"com.test"_s, u"second"_s, u"scope"_s);

    EXPECT_EQ(awaitStatus().code, "token of second");
}

TEST_F(AccountsHelperTest, ListsOneAccountALine)
{
    // `printf` repeats its format for each argument, so the names come with carriage returns and
    // blank lines between them, which must not reach the list.
    install(R"(printf '%s\r\n\n' "$@")");
    std::optional<QStringList> names;
    helper.getAccountsByType(u"com.test"_s, [&names](const QStringList &listed) { names = listed; });

    // The answer must not come before the request has returned.
    EXPECT_FALSE(names);
    ASSERT_TRUE(waitUntil([&names] { return names.has_value(); }));
    EXPECT_EQ(*names, QStringList({"getAccountsByType", "com.test"}));
}

TEST_F(AccountsHelperTest, ArgumentsPassThroughNoShell)
{
    // The bar after each argument shows where it ends; a shell would have split the name at its
    // blank or run `$(id)`.
    install(R"(printf '%s|' "$@")");
    helper.getAuthToken(u"type"_s, u"a b; $(id)"_s, u"*"_s);

    const AccountsExtensionEvent event = awaitStatus();
    EXPECT_EQ(event.type, Status::Token);
    EXPECT_EQ(event.code, "getAuthToken|type|a b; $(id)|*|");
}

TEST_F(AccountsHelperTest, TheTokenToInvalidateGoesOnlyThroughTheStandardInput)
{
    // Written under another name and then moved, so the test cannot open a half-written file.
    // `cat` ends only once the input is closed.
    install(R"sh(echo "$* < $(cat)" > "$0.new"; mv "$0.new" "$0.seen")sh");
    helper.invalidateAuthToken(u"type"_s, u"secret"_s);

    QFile seen(program + u".seen"_s);
    ASSERT_TRUE(waitUntil([&seen] { return seen.open(QIODevice::ReadOnly); }));
    EXPECT_EQ(seen.readAll(), "invalidateAuthToken type < secret\n");
}

TEST_F(AccountsHelperTest, WhateverGoesWrongIsAnErrorStatus)
{
    helper.getAuthToken(u"type"_s, u"name"_s, u"scope"_s);
    EXPECT_EQ(awaitStatus().type, Status::Error) << "a missing program";

    // In turn: a failing exit code, death by a signal, no output, and output without end.
    for (const char *script : {"echo token; exit 3", "echo token; kill -9 $$", "true", "exec yes token"}) {
        install(script);
        helper.getAuthToken(u"type"_s, u"name"_s, u"scope"_s);
        EXPECT_EQ(awaitStatus().type, Status::Error) << script;
    }
}

TEST_F(AccountsHelperTest, AHelperThatHangsEndsWithTheApplication)
{
    install("exec sleep 1000");
    // The temporary helper is destroyed at the end of this statement, while its program still
    // sleeps.
    AccountsHelper(program).getAccountsByType(u"type"_s, [](const QStringList &) { FAIL(); });
    flushEvents();
}

TEST_F(AccountsHelperTest, ADeviceWithoutAHelperHasNoAccounts)
{
    std::optional<QStringList> names;
    // With no program to run, the empty list comes before the call returns.
    AccountsHelper(QString()).getAccountsByType(u"type"_s, [&names](const QStringList &listed) { names = listed; });
    EXPECT_EQ(names, QStringList());
}

} // namespace
