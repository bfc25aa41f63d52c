#include "service/Answer.h"
#include "service/Registrations.h"
#include "service/Secret.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr qsizetype maxEmailLength = 64;
constexpr qsizetype secretKeyLength = 8;

/// Takes an e-mail address and a login key.
Value sendSecretKey(Call &call)
{
    const QString email = call.args[0].toText();
    const QString loginKey = call.args[1].toText();
    if (!email.isEmpty() && !loginKey.isEmpty())
        call.world.state<Registrations>().pending.insert(email, {loginKey, makeSecret().first(secretKeyLength)});
    return {};
}

/// Takes the same and the secret key. An address that has an account already gets the new login key.
Value reg(Call &call)
{
    enum Reply { WrongKey = 1, EmailTooLong = 2, Registered = 3 };

    const QString email = call.args[0].toText();
    if (email.size() > maxEmailLength)
        return EmailTooLong;

    auto &pending = call.world.state<Registrations>().pending;
    const auto request = pending.constFind(email);
    if (request == pending.cend() || request->loginKey != call.args[1].toText()
        || request->secretKey != call.args[2].toText())
        return WrongKey;

    Accounts &accounts = call.world.accounts();
    Account *account = accounts.find(&Account::email, email);
    if (!account)
        account = &accounts.add(email, email, u"Зритель "_s + accounts.nextItemId());
    account->loginKey = pending.take(email).loginKey;
    return Registered;
}

/// Takes an e-mail address and a login key.
Value logIn(Call &call)
{
    enum Outcome { WrongCredentials = 1, SignedIn = 3 };

    Account *account = call.world.accounts().find(&Account::email, call.args[0].toText());
    const bool isKnown = account && !account->loginKey.isEmpty() && account->loginKey == call.args[1].toText();
    if (isKnown)
        call.world.signIn(call.client, *account);
    call.client.tell(u"onLogIn"_s, isKnown ? SignedIn : WrongCredentials);
    return {};
}

Value logOut(Call &call)
{
    call.world.signOut(call.client);
    return true;
}

/// For what only a host's shop or social network could grant.
Value decline(Call &)
{
    return false;
}

} // namespace

Answers loginAnswers()
{
    return {
        {"sendSecretKey", sendSecretKey}, {"reg", reg}, {"logIn", logIn}, {"logOut", logOut}, {"buyReal", decline},
        {"updateFriends", decline},
    };
}

} // namespace service
