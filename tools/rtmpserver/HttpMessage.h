#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QUrlQuery>

#include <functional>

/// A whole HTTP request, as a handler sees it.
struct HttpRequest {
    QByteArray method;
    /// Percent-decoded and without the query. It comes from outside and may hold "..".
    QString path;
    QUrlQuery query;
    /// Keyed by name in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    QHostAddress peerAddress;

    /// The decoded value of a field of the form-encoded body or, failing that, of the query; null when absent.
    QString field(const QString &name) const;
};

/// A handler's answer.
struct HttpResponse {
    int status = 200;
    QByteArray contentType = {};
    QByteArray body = {};

    static HttpResponse ok(const QByteArray &contentType, const QByteArray &body) { return {200, contentType, body}; }
    static HttpResponse notFound() { return {404}; }
};

using HttpHandler = std::function<HttpResponse(const HttpRequest &request)>;
