#include "platform/NetworkHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds longestSilence = std::chrono::seconds(60);

std::optional<QByteArray> bodyOf(QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status / 100 != 2)
        return std::nullopt;
    QByteArray body = reply.read(Http::maxBodyBytes + 1);
    return body.size() > Http::maxBodyBytes ? std::nullopt : std::optional(std::move(body));
}

} // namespace

NetworkHttp::NetworkHttp() = default;

NetworkHttp::~NetworkHttp()
{
    if (!m_network)
        return;
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>())
        reply->disconnect();
}

void NetworkHttp::get(const QUrl &url, QObject *context, Handler handler)
{
    send(url, std::nullopt, context, std::move(handler));
}

void NetworkHttp::post(const QUrl &url, const Form &form, QObject *context, Handler handler)
{
    send(url, encode(form), context, std::move(handler));
}

void NetworkHttp::send(const QUrl &url, const std::optional<QByteArray> &form, QObject *context, Handler handler)
{
    if (url.scheme() != "http"_L1 && url.scheme() != "https"_L1) {
        const auto fail = [handler = std::move(handler)] { handler(std::nullopt); };
        QMetaObject::invokeMethod(context, fail, Qt::QueuedConnection);
        return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(longestSilence.count()));
    if (form)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded"_ba);
    QNetworkReply *reply = form ? m_network->post(request, *form) : m_network->get(request);

    QObject::connect(reply, &QIODevice::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > maxBodyBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    QObject::connect(context, &QObject::destroyed, reply, &QObject::deleteLater);
    QObject::connect(
        reply, &QNetworkReply::finished, context, [reply, handler = std::move(handler)] { handler(bodyOf(*reply)); },
        Qt::SingleShotConnection);
}
