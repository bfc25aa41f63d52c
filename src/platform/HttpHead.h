#pragma once

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

#include <optional>

/// The heads of the answers to one request, read line by line as libcurl hands them over, and the framing and coding
/// that the last of them states. It refuses every head whose body two readers could take differently, since that is
/// how one answer's tail becomes the next answer on a kept connection: a length that is not one run of digits, two
/// different lengths, a length beside a transfer coding, chunks that are not the last coding, a framing field that is
/// folded onto the next line or has spaces around its name, and a carriage return anywhere but before a line feed,
/// which some readers take for a line end and libcurl does not. And it refuses a body coded more than once, or in a
/// coding that the client does not ask for, before a byte of it is decoded.
///
/// As libcurl reads them, only the first line of a head opens an answer, and a head is followed by another only when
/// its answer is an interim one; whatever comes after the last head is the body and then its trailers.
class HttpHead
{
public:
    /// The codings that the client asks for and takes, one at most, whose decoders hold a few tens of kilobytes
    /// whatever the answer says. Those of brotli and zstd hold a window that the answer declares, of up to 16 MiB and
    /// 128 MiB, which libcurl gives no way to bound.
    static constexpr char acceptedCodings[] = "gzip, deflate";

    /// Whether the next line is the first of an answer's head.
    bool opensAnswer() const { return m_stage == Stage::Status; }
    /// Whether the answer's own head has ended, and what follows it is the body.
    bool hasEnded() const { return m_stage == Stage::Body; }

    /// Takes one line as libcurl hands it over, its line end included or not. False once the head is refused.
    bool read(QByteArrayView line);

    bool isRefused() const { return !m_refusal.isEmpty(); }
    const QString &refusal() const { return m_refusal; }
    /// The status of the answer whose head is read or was read last; zero before one opens.
    int status() const { return m_status; }
    /// Whether that answer's status line is one of HTTP/2, as libcurl writes it for a stream of HTTP/2, which says
    /// nothing of the connection when a peer writes it.
    bool hasHttp2Status() const { return m_http2Status; }
    std::optional<qint64> contentLength() const { return m_contentLength; }
    bool isChunked() const { return m_transferCodings.endsWith("chunked"); }
    /// Whether the body ends only where the connection ends, whatever its codings.
    bool runsToTheClose() const { return !m_contentLength && !isChunked(); }

private:
    enum class Stage { Status, Fields, Body };

    bool open(QByteArrayView line);
    bool readField(QByteArrayView line);
    bool readLength(QByteArrayView value);
    bool readCodings(QByteArrayView value, bool transfer);
    bool refuse(const QString &reason);

    Stage m_stage = Stage::Status;
    int m_status = 0;
    bool m_http2Status = false;
    std::optional<qint64> m_contentLength;
    /// The transfer codings in the order applied, lower case.
    QByteArrayList m_transferCodings;
    bool m_transferCoded = false;
    /// The codings that libcurl would decode, from both fields.
    int m_decodings = 0;
    /// Whether the field that the next line may fold onto frames the body.
    bool m_afterFraming = false;
    QString m_refusal;
};
