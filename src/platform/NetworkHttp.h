#pragma once

#include "platform/Http.h"

#include <memory>

class QNetworkAccessManager;

/// HTTP over the real network: http and https only, with certificate errors, silence and error statuses as failures.
class NetworkHttp final : public Http
{
public:
    NetworkHttp();
    ~NetworkHttp() override;

    void get(const QUrl &url, QObject *context, Handler handler) override;
    void post(const QUrl &url, const Form &form, QObject *context, Handler handler) override;

private:
    void send(const QUrl &url, const std::optional<QByteArray> &form, QObject *context, Handler handler);

    std::unique_ptr<QNetworkAccessManager> m_network; // made on first use, which keeps it out of the start-up
};
