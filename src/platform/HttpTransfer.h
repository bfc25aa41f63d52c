#pragma once

#include "platform/HttpEngine.h"

#include <curl/curl.h>

#include <QByteArrayList>

#include <memory>

/// One request and its answer on one easy handle of libcurl: the request's options and the identifying headers, the
/// proxy that Qt's configuration names for its address, and an answer held within its bounds and the framing rules
/// that libcurl leaves to its user. The engine runs it.
class HttpTransfer
{
public:
    /// Ends any head past this, which no real answer comes near.
    static constexpr qint64 maxHeadBytes = 64 << 10;
    /// The system's receive buffer of a socket grows no further than this, so that a flood that the transfer is about
    /// to cut off fills no more than this ahead of it.
    static constexpr int systemBufferBytes = 256 << 10;

    HttpTransfer(const QUrl &url, const HttpEngine::Request &request, const QByteArray &alsoTrusted);
    HttpTransfer(const HttpTransfer &) = delete;
    HttpTransfer &operator=(const HttpTransfer &) = delete;
    ~HttpTransfer();

    CURL *handle() const { return m_easy; }
    /// What the exchange came to, once libcurl has ended it with `result`.
    HttpEngine::Outcome outcome(CURLcode result);
    /// Where the answer redirects to, resolved against the address; empty when it does not.
    QUrl redirect() const;

private:
    static size_t takeBody(char *data, size_t size, size_t count, void *transfer);
    static size_t takeHeadLine(char *data, size_t size, size_t count, void *transfer);
    bool readHeadLine(QByteArrayView line);
    void noteTlsConnection();
    bool isCutOverTls(int status) const;
    QByteArray body();
    void setProxy(const QUrl &url);
    void refuse(const QString &reason);

    CURL *m_easy = nullptr;
    curl_slist *m_headers = nullptr;
    QByteArray m_form;
    QByteArrayList m_body;
    qint64 m_bodyBytes = 0;
    qint64 m_maxBodyBytes = 0;
    bool m_overTls = false;
    /// Whether the TLS connection that carries the answer has closed with its closing message.
    std::shared_ptr<const bool> m_tlsClosure;
    qint64 m_headBytes = 0;
    /// The framing that the answer under way states.
    std::optional<qint64> m_contentLength;
    bool m_transferCoded = false;
    /// Why the transfer ended it from its side, when it did.
    QString m_refusal;
    char m_error[CURL_ERROR_SIZE] = {};
};
