#include "FuzzedApp.h"
#include "Seeds.h"

#include "core/accounts/AccountsManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The account site's answer to a sign-in with a device's token, read by the real application: the input's first byte
// picks the kind of token, and the rest is the answer's body.

using namespace Qt::StringLiterals;

namespace {

FuzzedApp *fuzzed = nullptr;

std::vector<QByteArray> seeds()
{
    return {
        R"(A{"result":{"session_id":"0123456789abcdef","expires":3600}})",
        R"(B{"result":{"session_id":12345}})",
        R"(C{"error":{"code":401,"message":"invalid token"}})",
        R"(A{"result":{"session_id":null,"user":{"nick":"\u0410\u043b\u0438\u0441\u0430","ids":[1,2.5e3,-0,true]}}})",
        R"(A[{"result":{"session_id":"x"}}])",
    };
}

/// JSON that the client reads back, from the site or from its own store, must come back as it was written.
void checkRoundTrip(const QByteArray &body)
{
    const Value value = Value::parseJson(body);
    if (!value.isRecord() && !value.isList())
        return;
    const QJsonValue json = value.toJson();
    const QByteArray written =
        json.isArray() ? QJsonDocument(json.toArray()).toJson() : QJsonDocument(json.toObject()).toJson();
    if (Value::parseJson(written) != value)
        qFatal("A JSON value changes once written and read again");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) // NOLINT(readability-identifier-naming)
{
    FuzzedApp::prepare(*argc, *argv);
    fuzzed = new FuzzedApp;
    fuzzed->accounts->names = {u"alice@device.test"_s};
    fuzz::plantSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    if (size == 0)
        return 0;
    using enum AccountsExtensionEvent::Type;
    constexpr std::array kinds{Token, TokenFacebook, TokenTwitter};
    const QByteArray body = QByteArrayView(data + 1, qsizetype(size) - 1).toByteArray();

    fuzzed->app->accountsManager().getAuthToken();
    fuzzed->accounts->report(kinds[data[0] % kinds.size()], u"token"_s);
    if (fuzzed->platform.http().requests.size() != 1)
        qFatal("A token is not taken to the account site");
    fuzzed->platform.http().requests.front().answer(body);

    if (fuzzed->server->count(u"logInSession"_s) > 0
        && fuzzed->server->last(u"logInSession"_s).arguments[0].toText().isEmpty())
        qFatal("The client signs in with an empty session");
    checkRoundTrip(body);
    fuzzed->forget();
    return 0;
}
