#pragma once

#include "platform/HttpEngine.h"
#include "platform/HttpHead.h"

#include <curl/curl.h>

#include <QByteArrayList>

#include <memory>

/// One request and its answer on one easy handle of libcurl: the request's options and the identifying headers, the
/// proxy that `ProxyDecision` names for its address, and an answer held within its bounds and the framing rules
/// that libcurl leaves to its user. The engine runs it.
class HttpTransfer
{
public:
    /// Ends any head past this, which no real answer comes near.
    static constexpr qint64 maxHeadBytes = 64 << 10;
    /// The system's receive buffer of a socket grows no further than this, so that a flood that the transfer is about
    /// to cut off fills no more than this ahead of it.
    static constexpr int systemBufferBytes = 256 << 10;
    /// A body is kept in blocks of this size, or in one block of the length that its head states, so that what it holds
    /// is its length and one block more however small the pieces that it comes in. Joining the blocks at the end holds
    /// it twice for a moment.
    static constexpr qsizetype bodyBlockBytes = 64 << 10;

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
    /// Binds the answer that opens to the connection that carries it, and reads what that connection speaks.
    void noteConnection();
    bool isCutOverTls(int status) const;
    void keep(QByteArrayView bytes);
    QByteArray body();
    void setProxy(const QUrl &url, const QByteArray &alsoTrusted);
    /// Names what the answer did where libcurl ended the transfer for it with a code that says something else.
    void explainRefusal(CURLcode result);
    QString bodyTooLong() const;
    static QString headTooLong();
    void refuse(const QString &reason);

    CURL *m_easy = nullptr;
    curl_slist *m_headers = nullptr;
    QByteArray m_form;
    QByteArrayList m_blocks;
    qint64 m_bodyBytes = 0;
    qint64 m_maxBodyBytes = 0;
    /// Whether the answer comes over TLS, the site's or the proxy's, and whether the site's own.
    bool m_overTls = false;
    bool m_overSiteTls = false;
    /// Whether the connection that carries the answer speaks HTTP/2, as its TLS negotiated it.
    bool m_http2 = false;
    /// Whether the TLS connection that carries the answer has closed with its closing message.
    std::shared_ptr<const bool> m_tlsClosure;
    qint64 m_headBytes = 0;
    /// The head of the answer under way.
    HttpHead m_head;
    /// Why the transfer ended it from its side, when it did.
    QString m_refusal;
    char m_error[CURL_ERROR_SIZE] = {};
};
