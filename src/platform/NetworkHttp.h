#pragma once

#include "platform/Http.h"

#include <QPointer>

#include <chrono>

class Clock;
class HttpClient;

/// HTTP over the real network: http and https only, with certificate errors, error statuses, bodies past their
/// bound and answers past their time as failures. Redirects are followed a few times, never from https to http.
class NetworkHttp final : public Http
{
public:
    /// The longest that one request may take, from its connection to the last byte of its answer.
    static constexpr std::chrono::milliseconds longestRequest = std::chrono::seconds(60);

    explicit NetworkHttp(Clock &clock);
    ~NetworkHttp() override;

    void get(const QUrl &url, QObject *context, Handler handler) override;
    void post(const QUrl &url, const Form &form, QObject *context, Handler handler) override;

private:
    void send(const QUrl &url, const std::optional<QByteArray> &form, QObject *context, Handler handler,
              int redirects = 0);

    Clock &m_clock;
    QList<QPointer<HttpClient>> m_requests;
};
