#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

/// Reads one HTTP/1.1 answer from bytes as they arrive, and holds no more of it than its bounds: the head, and the
/// body up to its cap. Interim answers (1xx) are skipped. Chunked bodies, bodies of a stated length and bodies that
/// run to the end of the connection are read; trailers are read and dropped.
class HttpAnswerReader
{
public:
    enum class State { Reading, Done, Failed };

    /// The status line and headers together, and the same again for the trailers, in bytes.
    static constexpr qsizetype maxHeadBytes = 16 << 10;

    explicit HttpAnswerReader(qint64 maxBodyBytes);

    /// Takes every byte it is given until it has finished; bytes after a complete answer are refused and counted.
    State read(QByteArrayView bytes);
    /// The peer has closed its end: a body that runs to the end is then complete, any other is cut short.
    State readEnd();

    State state() const { return m_state; }
    /// Why the answer failed, for a log.
    const char *failure() const { return m_failure; }
    int status() const { return m_status; }
    /// The value of the last header of that name (compared without case), or nothing.
    QByteArray header(QByteArrayView name) const;
    QByteArray body() const;
    /// Whether the connection may carry another request once this answer is done.
    bool keepsConnection() const { return m_keepsConnection; }
    /// Bytes that arrived after the end of the answer.
    qsizetype excessBytes() const { return m_excess; }

private:
    enum class Part { StatusLine, Headers, ChunkSize, ChunkData, ChunkEnd, Trailers, Body, ToTheEnd };

    bool readLine(QByteArrayView &bytes, QByteArray &line);
    bool readStatusLine(const QByteArray &line);
    bool readHeader(const QByteArray &line);
    bool beginBody();
    bool readChunkSize(const QByteArray &line);
    bool appendBody(QByteArrayView bytes);
    State fail(const char *why);
    State finish();

    qint64 m_maxBodyBytes;
    State m_state = State::Reading;
    Part m_part = Part::StatusLine;
    const char *m_failure = "";
    QByteArray m_line;
    qsizetype m_headBytes = 0;
    int m_status = 0;
    bool m_keepsConnection = true;
    QList<std::pair<QByteArray, QByteArray>> m_headers;
    /// Kept in the pieces in which it came until it is asked for, since a body that grows in place would need twice
    /// its size at times.
    mutable QByteArrayList m_bodyPieces;
    qint64 m_bodyBytes = 0;
    qint64 m_remaining = 0;
    qsizetype m_excess = 0;
};
