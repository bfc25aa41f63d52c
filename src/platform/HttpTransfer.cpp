#include "platform/HttpTransfer.h"

#include "platform/ProxyDecision.h"
#include "platform/TlsConnection.h"

#include <QDebug>
#include <QLocale>

#include <sys/socket.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

using Failure = HttpEngine::Outcome::Failure;

constexpr char allowedSchemes[] = "http,https";
/// What the client has always called itself.
constexpr char userAgent[] = "Mozilla/5.0";

/// The system's language first, then any, as Qt's own client asked.
QByteArray acceptedLanguages()
{
    const QString system = QLocale::system().name().replace(u'_', u'-');
    if (system == "C"_L1)
        return "en,*";
    return (system + (system.startsWith("en-"_L1) ? ",*"_L1 : ",en,*"_L1)).toLatin1();
}

int openedSocket(void *, curl_socket_t socket, curlsocktype purpose)
{
    if (purpose == CURLSOCKTYPE_IPCXN) {
        const int bytes = HttpTransfer::systemBufferBytes;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
    return CURL_SOCKOPT_OK;
}

bool isNetworkLoss(long error)
{
    return error == ETIMEDOUT || error == EHOSTUNREACH || error == ENETUNREACH || error == ENETDOWN;
}

} // namespace

HttpTransfer::HttpTransfer(const QUrl &url, const HttpEngine::Request &request, const QByteArray &alsoTrusted)
    : m_easy(curl_easy_init())
    , m_form(request.body.value_or(QByteArray()))
    , m_maxBodyBytes(request.maxBodyBytes)
    , m_overTls(url.scheme() == "https"_L1)
    , m_overSiteTls(m_overTls)
{
    curl_easy_setopt(m_easy, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, allowedSchemes);
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_easy, CURLOPT_USERAGENT, userAgent);
    // The body's bound counts what comes out of the decoder, and the head refuses codings that could hold much more.
    curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, HttpHead::acceptedCodings);
    // The heads handed over are the site's alone, not a proxy's reply to CONNECT before them.
    curl_easy_setopt(m_easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    static const QByteArray languages = "Accept-Language: " + acceptedLanguages();
    m_headers = curl_slist_append(m_headers, languages.constData());
    // A body goes at once, without waiting to be asked for.
    m_headers = curl_slist_append(m_headers, "Expect:");
    for (const auto &[name, value] : request.headers)
        m_headers = curl_slist_append(m_headers, (name + ": " + value).constData());
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    if (request.body) {
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_form.size()));
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_form.constData());
    }

    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::takeBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::takeHeadLine);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_SOCKOPTFUNCTION, &openedSocket);
    // An answer that says at once that it is too long is refused before it comes.
    curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_maxBodyBytes));
    if (request.slowWindow.count() > 0) {
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, long(request.slowestBytesPerSecond));
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, long(request.slowWindow.count()));
        // The pace is counted only once the request is sent. Before, while it connects, shakes hands over TLS or waits
        // for a proxy's tunnel, a peer that never goes on would hold its place for the whole exchange's time.
        const auto beforeTheRequest = std::chrono::duration_cast<std::chrono::milliseconds>(request.slowWindow);
        curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, long(beforeTheRequest.count()));
    }
    if (!alsoTrusted.isEmpty()) {
        curl_blob certificates{const_cast<char *>(alsoTrusted.constData()), size_t(alsoTrusted.size()), CURL_BLOB_COPY};
        curl_easy_setopt(m_easy, CURLOPT_CAINFO_BLOB, &certificates);
    }
    setProxy(url, alsoTrusted);
}

HttpTransfer::~HttpTransfer()
{
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
}

void HttpTransfer::setProxy(const QUrl &url, const QByteArray &alsoTrusted)
{
    // The decision is the whole of it: libcurl applies no rule of its own from the environment on top.
    curl_easy_setopt(m_easy, CURLOPT_NOPROXY, "");
    const ProxyDecision decision = ProxyDecision::forRequest(url);
    switch (decision.way()) {
    case ProxyDecision::Way::Direct:
        curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
        return;
    case ProxyDecision::Way::Unusable:
        qWarning().noquote() << "No request to" << url.host() << "goes out:" << decision.problem();
        refuse(decision.problem());
        // A proxy that libcurl refuses before it resolves or connects anything, so that nothing goes straight.
        curl_easy_setopt(m_easy, CURLOPT_PROXY, "unusable://");
        return;
    case ProxyDecision::Way::Proxy:
        break;
    }
    const QUrl &proxy = decision.proxy();
    // A plain answer through such a proxy comes over the proxy's TLS, which may be cut as the site's may.
    m_overTls = m_overTls || proxy.scheme() == "https"_L1;
    curl_easy_setopt(m_easy, CURLOPT_PROXY, proxy.toEncoded(QUrl::RemoveUserInfo).constData());
    if (!proxy.userName().isEmpty()) {
        curl_easy_setopt(m_easy, CURLOPT_PROXYUSERNAME, proxy.userName().toUtf8().constData());
        curl_easy_setopt(m_easy, CURLOPT_PROXYPASSWORD, proxy.password().toUtf8().constData());
    }
    if (proxy.scheme() == "https"_L1 && !alsoTrusted.isEmpty()) {
        curl_blob certificates{const_cast<char *>(alsoTrusted.constData()), size_t(alsoTrusted.size()), CURL_BLOB_COPY};
        curl_easy_setopt(m_easy, CURLOPT_PROXY_CAINFO_BLOB, &certificates);
    }
}

HttpEngine::Outcome HttpTransfer::outcome(CURLcode result)
{
    if (m_refusal.isEmpty())
        explainRefusal(result);
    if (!m_refusal.isEmpty())
        return {Failure::Other, m_refusal};
    const QString description = QString::fromUtf8(*m_error ? m_error : curl_easy_strerror(result));
    long systemError = 0;
    curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &systemError);
    switch (result) {
    case CURLE_OK: {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        if (isCutOverTls(int(status)))
            return {Failure::Closed, u"The answer ends without the close of its TLS connection"_s};
        return {Failure::None, {}, int(status), body()};
    }
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return {Failure::Closed, description};
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        // Among them an answer over TLS that ends without its closing message, which may have been cut anywhere.
        return {isNetworkLoss(systemError) ? Failure::Network : Failure::Closed, description};
    case CURLE_COULDNT_CONNECT:
        return {isNetworkLoss(systemError) ? Failure::Network : Failure::Other, description};
    default:
        return {Failure::Other, description};
    }
}

void HttpTransfer::explainRefusal(CURLcode result)
{
    switch (result) {
    case CURLE_FILESIZE_EXCEEDED:
        // The head states a length past the bound.
        return refuse(bodyTooLong());
    case CURLE_OUT_OF_MEMORY:
        // libcurl holds a head's line whole before it hands it over, and no more than 100 KiB of it.
        if (!m_head.hasEnded())
            refuse(headTooLong());
        return;
    case CURLE_WRITE_ERROR:
        // Where the body's bound or the head's reader did not stop it, the decoder did: with bytes after the end of its
        // stream, such as a second member of gzip, which it does not join to the first.
        return refuse(u"The answer's body goes on after its coding ends, which the client does not take"_s);
    default:
        return;
    }
}

bool HttpTransfer::isCutOverTls(int status) const
{
    constexpr int noContent = 204;
    constexpr int notModified = 304;
    // A stream of HTTP/2 ends with its own frame, however its connection ends.
    const bool runsToTheClose = m_head.runsToTheClose() && status != noContent && status != notModified && !m_http2;
    return runsToTheClose && m_overTls && !(m_tlsClosure && *m_tlsClosure);
}

void HttpTransfer::keep(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        if (m_blocks.isEmpty() || m_blocks.last().size() == m_blocks.last().capacity()) {
            const std::optional<qint64> stated = m_head.contentLength();
            const bool first = m_blocks.isEmpty();
            m_blocks.emplaceBack().reserve(first && stated ? qsizetype(std::min(*stated, m_maxBodyBytes))
                                                           : bodyBlockBytes);
        }
        QByteArray &block = m_blocks.last();
        const qsizetype taken = std::min(bytes.size(), block.capacity() - block.size());
        block.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
    }
}

QByteArray HttpTransfer::body()
{
    if (m_blocks.size() == 1) {
        QByteArray whole = std::exchange(m_blocks, {}).first();
        whole.squeeze();
        return whole;
    }
    QByteArray whole;
    whole.reserve(m_bodyBytes);
    for (const QByteArray &block : std::exchange(m_blocks, {}))
        whole.append(block);
    return whole;
}

QUrl HttpTransfer::redirect() const
{
    const char *target = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_REDIRECT_URL, &target);
    return target ? QUrl::fromEncoded(target) : QUrl();
}

size_t HttpTransfer::takeBody(char *data, size_t size, size_t count, void *transfer)
{
    auto &self = *static_cast<HttpTransfer *>(transfer);
    const auto bytes = qsizetype(size * count);
    if (self.m_bodyBytes + bytes > self.m_maxBodyBytes) {
        self.refuse(self.bodyTooLong());
        return CURL_WRITEFUNC_ERROR;
    }
    self.keep(QByteArrayView(data, bytes));
    self.m_bodyBytes += bytes;
    return size * count;
}

size_t HttpTransfer::takeHeadLine(char *data, size_t size, size_t count, void *transfer)
{
    auto &self = *static_cast<HttpTransfer *>(transfer);
    self.m_headBytes += qint64(size * count);
    if (self.m_headBytes > maxHeadBytes) {
        self.refuse(headTooLong());
        return 0;
    }
    const bool opensAnswer = self.m_head.opensAnswer();
    if (opensAnswer)
        self.noteConnection();
    if (!self.m_head.read(QByteArrayView(data, qsizetype(size * count)))) {
        self.refuse(self.m_head.refusal());
        return 0;
    }
    // libcurl believes the status line, and would read an answer of HTTP/1.1 as HTTP/2's by its word.
    if (opensAnswer && self.m_head.hasHttp2Status() != self.m_http2) {
        self.refuse(u"The answer's status line names another protocol than its connection speaks"_s);
        return 0;
    }
    return size * count;
}

void HttpTransfer::noteConnection()
{
    m_tlsClosure.reset();
    m_http2 = false;
    if (!m_overTls)
        return;
    // The innermost TLS, which is the site's where a proxy carries it and the proxy's where the site speaks plain.
    const curl_tlssessioninfo *tls = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_TLS_SSL_PTR, &tls);
    if (!tls || tls->backend != CURLSSLBACKEND_OPENSSL || !tls->internals)
        return;
    auto *connection = static_cast<SSL *>(tls->internals);
    m_tlsClosure = tlsconnection::closure(connection);
    // libcurl speaks HTTP/1.1 to every proxy, whatever the proxy's TLS would agree to.
    m_http2 = m_overSiteTls && tlsconnection::speaksHttp2(connection);
}

QString HttpTransfer::bodyTooLong() const
{
    return u"The answer is longer than %1 bytes"_s.arg(m_maxBodyBytes);
}

QString HttpTransfer::headTooLong()
{
    return u"The answer's head is too long"_s;
}

void HttpTransfer::refuse(const QString &reason)
{
    if (m_refusal.isEmpty())
        m_refusal = reason;
}
