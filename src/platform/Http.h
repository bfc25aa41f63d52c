#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

/// HTTP requests. Each ends in exactly one call of its handler, from the event loop and never from inside the request
/// itself; when `context` is destroyed first, the request is dropped and the handler is not called.
class Http
{
public:
    using Form = QList<std::pair<QString, QString>>;
    /// Gets the body, or nothing after a failure of any kind.
    using Handler = std::function<void(const std::optional<QByteArray> &body)>;

    /// A larger body is a failure.
    static constexpr qint64 maxBodyBytes = qint64{16} << 20;

    virtual ~Http() = default;

    virtual void get(const QUrl &url, QObject *context, Handler handler) = 0;
    virtual void post(const QUrl &url, const Form &form, QObject *context, Handler handler) = 0;

    /// The form as the body of a POST or as the query of an address, every name and value percent-encoded.
    static QByteArray encode(const Form &form);
};
