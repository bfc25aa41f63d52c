#include "platform/NetworkHttp.h"

#include "platform/HttpClient.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int maxRedirects = 5;

bool isHttp(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http"_L1 || url.scheme() == "https"_L1);
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

NetworkHttp::NetworkHttp(Clock &clock)
    : m_clock(clock)
{
}

NetworkHttp::~NetworkHttp()
{
    for (const QPointer<HttpClient> &request : std::as_const(m_requests))
        delete request.data();
}

void NetworkHttp::get(const QUrl &url, QObject *context, Handler handler)
{
    send(url, std::nullopt, context, std::move(handler));
}

void NetworkHttp::post(const QUrl &url, const Form &form, QObject *context, Handler handler)
{
    send(url, encode(form), context, std::move(handler));
}

void NetworkHttp::send(const QUrl &url, const std::optional<QByteArray> &form, QObject *context, Handler handler,
                       int redirects)
{
    if (!isHttp(url)) {
        const auto fail = [handler = std::move(handler)] { handler(std::nullopt); };
        QMetaObject::invokeMethod(context, fail, Qt::QueuedConnection);
        return;
    }
    m_requests.removeAll(nullptr);

    HttpClient::Request request{form ? "POST"_ba : "GET"_ba,
                                url.path(QUrl::FullyEncoded).toLatin1(),
                                {{"Accept-Encoding", "identity"}, {"Connection", "close"}},
                                form.value_or(QByteArray()),
                                maxBodyBytes,
                                longestRequest};
    if (request.target.isEmpty())
        request.target = "/";
    if (url.hasQuery())
        request.target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    if (form)
        request.headers.emplaceBack("Content-Type", "application/x-www-form-urlencoded");

    // A child of the context, so that the request ends with it.
    auto *client = new HttpClient(url, m_clock);
    client->setParent(context);
    m_requests.append(client);
    client->send(std::move(request), [=, this, handler = std::move(handler)](const auto &outcome) {
        // The handler may destroy the context, and with it a child that is still calling.
        client->setParent(nullptr);
        client->deleteLater();
        const QUrl next = url.resolved(QUrl::fromEncoded(outcome.location));
        if (isRedirect(outcome.status) && redirects < maxRedirects && isHttp(next)
            && !(url.scheme() == "https"_L1 && next.scheme() == "http"_L1)) {
            const bool keepsForm = outcome.status == 307 || outcome.status == 308;
            return send(next, keepsForm ? form : std::nullopt, context, handler, redirects + 1);
        }
        if (outcome.failure != HttpClient::Outcome::Failure::None || outcome.status / 100 != 2)
            return handler(std::nullopt);
        handler(outcome.body);
    });
}
