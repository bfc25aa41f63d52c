#include "platform/NetworkHttp.h"

#include "platform/HttpEngine.h"

NetworkHttp::NetworkHttp(Clock &clock)
    : NetworkHttp(clock, Pace{})
{
}

NetworkHttp::NetworkHttp(Clock &clock, Pace slowest)
    : m_clock(clock)
    , m_slowest(slowest)
    , m_engine(HttpEngine::shared())
{
}

NetworkHttp::~NetworkHttp() = default;

void NetworkHttp::get(const QUrl &url, QObject *context, Handler handler)
{
    send(url, std::nullopt, context, std::move(handler));
}

void NetworkHttp::post(const QUrl &url, const Form &form, QObject *context, Handler handler)
{
    send(url, encode(form), context, std::move(handler));
}

void NetworkHttp::send(const QUrl &url, std::optional<QByteArray> form, QObject *context, Handler handler)
{
    HttpEngine::Request request{.url = url,
                                .body = std::move(form),
                                .headers = {},
                                .maxBodyBytes = maxBodyBytes,
                                .longest = longestRequest,
                                .slowestBytesPerSecond = m_slowest.bytesPerSecond,
                                .slowWindow = m_slowest.window,
                                .maxRedirects = maxRedirects};
    if (request.body)
        request.headers.emplaceBack("Content-Type", "application/x-www-form-urlencoded");
    m_engine->send(m_clock, std::move(request), context, [handler = std::move(handler)](const auto &outcome) {
        const bool succeeded = outcome.failure == HttpEngine::Outcome::Failure::None && outcome.status / 100 == 2;
        handler(succeeded ? std::optional(outcome.body) : std::nullopt);
    });
}
