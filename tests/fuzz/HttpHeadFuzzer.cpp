#include "fuzz/Seeds.h"
#include "platform/HttpHead.h"

#include <QByteArrayList>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

/// How libcurl reads the lines that it hands over, from what its documentation and its behaviour say, and written
/// without a look at `HttpHead`: where each head begins and ends, which one is the answer's own, and what that one says
/// of the body's length, chunks and codings.
struct CurlReading {
    /// Whether libcurl fails the answer itself, which leaves nothing to compare.
    bool fails = false;
    int status = 0;
    bool chunked = false;
    bool transferCoded = false;
    std::optional<qint64> length;
    /// The codings that it would decode the body from, in either field, less the ones that change nothing.
    QByteArrayList decodings;
    /// Whether another reader could frame the body otherwise than libcurl, which reads each line on its own, up to its
    /// line feed, and a field's name up to its colon: a carriage return that is not the line's end, which other
    /// readers may end the line at, a framing field folded onto the next line or with spaces around its name, a length
    /// that is not one number or differs from another, chunks that are not the last coding, or a length beside a
    /// transfer coding.
    bool ambiguous = false;
};

bool startsWithCaseless(const QByteArray &line, const char *prefix)
{
    return line.toLower().startsWith(QByteArray(prefix).toLower());
}

QByteArray valueAfter(const QByteArray &line, const char *prefix)
{
    return line.sliced(qsizetype(std::strlen(prefix)));
}

/// The items of a coding list: blanks and commas before each are skipped, and spaces after it.
QByteArrayList codingItems(const QByteArray &value)
{
    QByteArrayList items;
    for (QByteArray item : value.split(',')) {
        item = item.trimmed().toLower();
        if (!item.isEmpty())
            items.append(item);
    }
    return items;
}

/// A status line is "HTTP/", a version, one space and the three digits of its status.
std::optional<int> statusIn(const QByteArray &line)
{
    const QByteArrayList words = line.trimmed().split(' ');
    const QByteArray version = words.value(0);
    const QByteArray code = words.value(1);
    const bool known = version == "HTTP/1.0" || version == "HTTP/1.1" || version == "HTTP/2";
    if (!known || !line.startsWith(version + ' ') || code.size() != 3 || code.at(0) == '0')
        return std::nullopt;
    bool isNumber = false;
    const int status = code.toInt(&isNumber);
    return isNumber ? std::optional(status) : std::nullopt;
}

/// Whether a carriage return stands anywhere but right before the line feed that ends the line.
bool hasLoneCarriageReturn(const QByteArray &line)
{
    const qsizetype at = line.indexOf('\r');
    return at >= 0 && (at != line.size() - 2 || !line.endsWith('\n'));
}

bool isFraming(const QByteArray &name)
{
    const QByteArray lower = name.trimmed().toLower();
    return lower == "content-length" || lower == "transfer-encoding" || lower == "content-encoding";
}

/// The length that libcurl reads: blanks, a sign, and the digits up to the first other character. It fails a value that
/// begins otherwise, and one too large for the file size that the client allows.
std::optional<qint64> lengthAsCurlReadsIt(const QByteArray &value)
{
    QByteArray digits = value;
    while (digits.startsWith(' ') || digits.startsWith('\t'))
        digits.remove(0, 1);
    if (digits.startsWith('+'))
        digits.remove(0, 1);
    qsizetype count = 0;
    while (count < digits.size() && std::isdigit(static_cast<unsigned char>(digits.at(count))))
        ++count;
    if (count == 0 || count > 18)
        return std::nullopt;
    return digits.left(count).toLongLong();
}

/// Whether every reader takes the value for this one length: a list of it, once or more, and nothing else.
bool statesOnly(const QByteArray &value, qint64 length)
{
    for (const QByteArray &item : value.split(',')) {
        const QByteArray digits = item.trimmed();
        const bool isDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
        if (!isDigits || digits.toLongLong() != length)
            return false;
    }
    return true;
}

CurlReading readAsCurl(const QByteArrayList &lines)
{
    CurlReading reading;
    qsizetype at = 0;
    // Each head: its status line, its fields up to a line that begins with a line end, and another head after it
    // while its status is interim, other than 101's, after which the body follows at once.
    for (;;) {
        if (at >= lines.size())
            return {.fails = true};
        const std::optional<int> status = statusIn(lines[at]);
        if (!status)
            return {.fails = true};
        reading = {.status = *status, .ambiguous = hasLoneCarriageReturn(lines[at])};
        bool afterFraming = false;
        for (++at; at < lines.size() && !lines[at].startsWith('\r') && !lines[at].startsWith('\n'); ++at) {
            const QByteArray &line = lines[at];
            reading.ambiguous = reading.ambiguous || hasLoneCarriageReturn(line);
            if (line.startsWith(' ') || line.startsWith('\t')) {
                reading.ambiguous = reading.ambiguous || afterFraming;
                continue;
            }
            const qsizetype colon = line.indexOf(':');
            afterFraming = colon > 0 && isFraming(line.first(colon));
            if (afterFraming && line.first(colon).trimmed().size() != colon)
                reading.ambiguous = true;
            if (startsWithCaseless(line, "Content-Length:")) {
                const QByteArray value = valueAfter(line, "Content-Length:").trimmed();
                const std::optional<qint64> length = lengthAsCurlReadsIt(value);
                if (!length)
                    return {.fails = true};
                reading.ambiguous =
                    reading.ambiguous || !statesOnly(value, *length) || (reading.length && *reading.length != *length);
                reading.length = length;
            } else if (startsWithCaseless(line, "Transfer-Encoding:")) {
                reading.transferCoded = true;
                for (const QByteArray &coding : codingItems(valueAfter(line, "Transfer-Encoding:"))) {
                    // Others take chunks that are not the last coding for no chunks at all.
                    reading.ambiguous = reading.ambiguous || reading.chunked;
                    if (coding == "chunked")
                        reading.chunked = true;
                    else if (coding != "identity")
                        reading.decodings.append(coding);
                }
            } else if (startsWithCaseless(line, "Content-Encoding:")) {
                for (const QByteArray &coding : codingItems(valueAfter(line, "Content-Encoding:"))) {
                    if (coding != "identity")
                        reading.decodings.append(coding);
                }
            }
        }
        if (at >= lines.size())
            return {.fails = true};
        reading.ambiguous = reading.ambiguous || hasLoneCarriageReturn(lines[at]);
        ++at;
        // libcurl lets a transfer coding overrule a length, which others may not.
        reading.ambiguous = reading.ambiguous || (reading.transferCoded && reading.length);
        const bool interim = *status >= 100 && *status < 200 && *status != 101;
        if (!interim)
            return reading;
    }
}

std::vector<QByteArray> seeds()
{
    return {
        "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 3, 3\r\nContent-Length: 3\r\n\r\n",
        "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n",
        "HTTP/1.0 200 OK\r\nTransfer-Encoding: identity\r\nX-Note: one\r\n two\r\n\r\n",
        "HTTP/2 200 \r\nContent-Encoding: identity, deflate\r\ncontent-length: 5\r\n\r\n",
        "HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\nHTTP/1.1 200 OK\r\nHTTP/x: y\r\nContent-Length: 9\r\n\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n",
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) // NOLINT(readability-identifier-naming)
{
    fuzz::plantSeeds(*argc, *argv, seeds);
    return 0;
}

/// A head that is taken frames its body as libcurl reads it and as no other reader could read it otherwise, and codes
/// it once at most, in a coding that the client takes. The lines come as libcurl hands them over, each with its line
/// end; lines after the answer's head are its trailers.
extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    QByteArrayList lines = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    for (qsizetype each = 0; each + 1 < lines.size(); ++each)
        lines[each] += '\n';
    if (lines.last().isEmpty())
        lines.removeLast();
    HttpHead head;
    for (const QByteArray &line : lines) {
        if (!head.read(line))
            return 0;
    }
    const CurlReading curl = readAsCurl(lines);
    if (curl.fails || head.opensAnswer())
        return 0;
    if (curl.ambiguous || head.status() != curl.status || head.isChunked() != curl.chunked)
        std::abort();
    // Without chunks, a transfer coding leaves the body to the close, whatever length is stated.
    const std::optional<qint64> length = curl.chunked || curl.transferCoded ? std::nullopt : curl.length;
    if (!curl.chunked && head.contentLength() != length)
        std::abort();
    if (head.runsToTheClose() != (!curl.chunked && !length))
        std::abort();
    const QByteArrayList taken = {"gzip", "x-gzip", "deflate"};
    if (curl.decodings.size() > 1 || (curl.decodings.size() == 1 && !taken.contains(curl.decodings.first())))
        std::abort();
    return 0;
}
