#pragma once

#include "platform/Http.h"

#include <chrono>
#include <memory>

class Clock;
class HttpEngine;

/// HTTP over the real network: http and https only, with certificate errors, error statuses, bodies past their
/// bound and answers that stall or take too long as failures. Redirects are followed a few times, never from https to
/// http.
class NetworkHttp final : public Http
{
public:
    /// An answer that stays slower than this for a whole window fails, however long it would still take.
    struct Pace {
        qint64 bytesPerSecond = 1024;
        std::chrono::seconds window = std::chrono::seconds(30);
    };

    /// The longest that one request may take however fast it goes, from its connection to the last byte of its answer.
    static constexpr std::chrono::milliseconds longestRequest = std::chrono::minutes(5);
    static constexpr int maxRedirects = 5;

    explicit NetworkHttp(Clock &clock);
    NetworkHttp(Clock &clock, Pace slowest);
    ~NetworkHttp() override;

    void get(const QUrl &url, QObject *context, Handler handler) override;
    void post(const QUrl &url, const Form &form, QObject *context, Handler handler) override;

    HttpEngine &engine() const { return *m_engine; }

private:
    void send(const QUrl &url, std::optional<QByteArray> form, QObject *context, Handler handler);

    Clock &m_clock;
    Pace m_slowest;
    std::shared_ptr<HttpEngine> m_engine;
};
