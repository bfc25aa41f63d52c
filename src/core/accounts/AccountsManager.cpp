/*
 * Trades a token from the device's account service for a chat session in a chain of asynchronous
 * steps. getAuthToken asks for the account names, then for a token for the first of them. The
 * extension reports that token as a status, onStatus picks the endpoint by its type, exchange
 * sends the request, and onSession logs in with the id found in the JSON reply. The names stored
 * in the first step supply the e-mail for one of the endpoints.
 */
#include "core/accounts/AccountsManager.h"

#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "rtmp/Value.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString queryItem(const QString &key, const QString &value)
{
    // Percent-encoding keeps an & or = inside the value from splitting the query, and its result
    // is pure ASCII, so Latin-1 loses nothing.
    return key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

void onSession(const std::optional<QByteArray> &body)
{
    // A list, a record or a Boolean may count as true, but a session is spelt by a text or a number.
    const Value sessionId = Value::parseJson(body.value_or(QByteArray()))["result"]["session_id"];
    if ((sessionId.isText() || sessionId.isNumber()) && sessionId.toBool())
        QX::app().logInSession(sessionId.toText());
}

} // namespace

AccountsManager::AccountsManager(std::unique_ptr<AccountsExtensions> extension)
    : m_extension(std::move(extension))
{
    connect(m_extension.get(), &AccountsExtensions::statusReported, this, &AccountsManager::onStatus);
}

void AccountsManager::getAuthToken()
{
    m_extension->getAccountsByType(QXConfig::accountType, [this](const QStringList &names) {
        m_accounts = names;
        if (!names.isEmpty())
            m_extension->getAuthToken(QXConfig::accountType, names.first(), QXConfig::scope);
    });
}

void AccountsManager::onStatus(const AccountsExtensionEvent &event)
{
    using enum AccountsExtensionEvent::Type;
    switch (event.type) {
    case Token:
        // Once invalidated, the device does not hand the same token out again after it has expired.
        m_extension->invalidateAuthToken(QXConfig::accountType, event.code);
        exchange(u"oauth/gg"_s,
                 queryItem(u"access_token"_s, event.code) + u'&' + queryItem(u"email"_s, m_accounts.value(0)));
        break;
    case TokenFacebook:
        m_error.clear();
        exchange(u"oauth/fb"_s, queryItem(u"access_token"_s, event.code));
        break;
    case TokenTwitter:
        m_error.clear();
        // This text joins the query unencoded, so it must already have the form key=value.
        exchange(u"oauth/tw"_s, event.code);
        break;
    case Error:
        m_error = event.code;
        break;
    }
}

void AccountsManager::exchange(const QString &path, const QString &credentials)
{
    const QStringList query{queryItem(u"client_id"_s, u"vq"_s), queryItem(u"response_type"_s, u"session"_s),
                            queryItem(u"redirect_uri"_s, u"urn:x-zw:json"_s), credentials};
    // The path is appended as it stands, so the configured address has to bring its own trailing
    // slash.
    QUrl url(QX::app().preloaderConfig().dorveskSiteUrl + path);
    url.setQuery(query.join(u'&'));
    Platform::current().http().get(url, this, onSession);
}
