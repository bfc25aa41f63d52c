/*
 * Follows an account token from the platform's account service to the session it buys. The manager
 * asks for the accounts, then for a token of the first one, trades the token over HTTP and logs in
 * with the session id. The fakes record each step, and the tests report tokens or errors by hand.
 */
#include "core/accounts/AccountsManager.h"
#include "app_support/AppTest.h"

namespace {

using AccountsManagerTest = AppTest;
using Status = AccountsExtensionEvent::Type;

// Kept percent-encoded, because it is compared with the encoded form of the address.
const QString commonQuery = u"client_id=vq&response_type=session&redirect_uri=urn%3Ax-zw%3Ajson"_s;

TEST_F(AccountsManagerTest, TheFirstAccountsTokenIsExchangedForASession)
{
    accounts().names = {u"a+b@mail.test"_s, u"second@mail.test"_s};
    // Drops the request made at startup, so the list below begins with the one that sendInit
    // causes.
    accounts().requests.clear();
    sendInit();
    accounts().report(Status::Token, u"t/1&email=x#"_s);

    // The token is invalidated as soon as it has been received, before the HTTP reply.
    EXPECT_EQ(accounts().requests, QList<QStringList>({
                                       {"getAccountsByType", "com.google"},
                                       {"getAuthToken", "com.google", "a+b@mail.test", QXConfig::scope},
                                       {"invalidateAuthToken", "com.google", "t/1&email=x#"},
                                   }));
    ScriptedHttp::Request &request = platform.http().requests.back();
    // The token holds characters that would end or split a query value, so "&" must become %26 and
    // "#" %23. A bare "+" in the email could be read as a space.
    EXPECT_EQ(QString(request.url.toEncoded()), "http://account.test/oauth/gg?" + commonQuery
                                                    + "&access_token=t%2F1%26email%3Dx%23&email=a%2Bb%40mail.test");

    request.answer(R"({"result": {"session_id": "s-7"}})");
    EXPECT_EQ(server().last("logInSession").arguments, Value::list({"s-7"}));
    EXPECT_EQ(config().sessionId(), "s-7");
}

TEST_F(AccountsManagerTest, EveryFailureIsSilent)
{
    EXPECT_EQ(accounts().requests.size(), 1) << "no account, so no token is asked for";

    const auto earlierRequests = platform.http().requests.size();
    accounts().report(Status::Error, u"NotFoundException"_s);
    EXPECT_EQ(app().accountsManager().error(), "NotFoundException");
    EXPECT_EQ(platform.http().requests.size(), earlierRequests);

    // Covers text that is not JSON, a wrong outer type, an empty id, and ids that are not strings.
    // None of them may reach logInSession.
    for (const char *body : {"<html>", "[]", R"({"result": {"session_id": ""}})", R"({"result": 1, "session_id": "s"})",
                             R"({"result": {"session_id": []}})", R"({"result": {"session_id": {"id": "s"}}})",
                             R"({"result": {"session_id": ["s"]}})", R"({"result": {"session_id": true}})"}) {
        accounts().report(Status::Token, u"token"_s);
        platform.http().requests.back().answer(body);
    }
    accounts().report(Status::Token, u"token"_s);
    platform.http().requests.back().fail();

    EXPECT_EQ(server().count("logInSession"), 0);
    EXPECT_EQ(shown(), "");
}

TEST_F(AccountsManagerTest, TokensOfOtherNetworksHaveTheirOwnPaths)
{
    const auto lastAddress = [this] { return QString(platform.http().requests.back().url.toEncoded()); };

    accounts().report(Status::TokenFacebook, u"f&1"_s);
    EXPECT_EQ(lastAddress(), "http://account.test/oauth/fb?" + commonQuery + "&access_token=f%261");
    // This token is itself a piece of a query, so its "&" and "=" stay as they are, while the "&"
    // in the one above is escaped.
    accounts().report(Status::TokenTwitter, u"oauth_token=1&user=2"_s);
    EXPECT_EQ(lastAddress(), "http://account.test/oauth/tw?" + commonQuery + "&oauth_token=1&user=2");
}

} // namespace
