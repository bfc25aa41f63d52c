#pragma once

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>

#include <optional>

/// The framing that an answer's head states, read line by line as it arrives. It refuses every head whose framing two
/// readers could take differently, since that is how one answer's tail becomes the next answer on a kept connection:
/// a length that is not one run of digits, two different lengths, a length beside a transfer coding, and chunks that
/// are not the last coding.
class HttpHead
{
public:
    /// Whether the line opens an answer, which begins a new head; an interim answer or a proxy's opens one too.
    static bool opensAnswer(QByteArrayView line) { return line.startsWith("HTTP/"); }

    /// Takes one line of the head, its line end included or not. False once the head is refused.
    bool read(QByteArrayView line);

    bool isRefused() const { return !m_refusal.isEmpty(); }
    const QString &refusal() const { return m_refusal; }
    std::optional<qint64> contentLength() const { return m_contentLength; }
    bool isChunked() const { return m_codings.endsWith("chunked"); }
    /// Whether the body ends only where the connection ends, whatever its codings.
    bool runsToTheClose() const { return !m_contentLength && !isChunked(); }

private:
    bool readLength(QByteArrayView value);
    bool readCodings(QByteArrayView value);
    bool refuse(const QString &reason);

    std::optional<qint64> m_contentLength;
    /// The transfer codings in the order applied, lower case.
    QByteArrayList m_codings;
    bool m_transferCoded = false;
    QString m_refusal;
};
