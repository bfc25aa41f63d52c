#include "fuzz/Seeds.h"
#include "platform/HttpHead.h"

#include <QByteArrayList>

#include <cctype>
#include <cstdlib>

namespace {

/// What libcurl makes of a length field: blanks, then the digits up to the first other character.
std::optional<qint64> lengthAsCurlReadsIt(QByteArrayView value)
{
    while (!value.isEmpty() && (value.front() == ' ' || value.front() == '\t'))
        value = value.sliced(1);
    qsizetype digits = 0;
    while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9')
        ++digits;
    return digits > 0 && digits <= 18 ? std::optional(value.first(digits).toLongLong()) : std::nullopt;
}

std::vector<QByteArray> seeds()
{
    return {
        "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 3, 3\r\nContent-Length: 3\r\n\r\n",
        "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n",
        "HTTP/1.0 200 OK\r\nTransfer-Encoding: identity\r\nX-Note: one\r\n two\r\n\r\n",
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) // NOLINT(readability-identifier-naming)
{
    fuzz::plantSeeds(*argc, *argv, seeds);
    return 0;
}

/// A head that is taken must frame its body as libcurl reads it: every length field states the length taken, no
/// length stands beside a transfer coding, and chunks are taken exactly when the codings end with them.
extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    const QByteArrayList lines = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    HttpHead head;
    qsizetype opened = 0;
    for (qsizetype each = 0; each < lines.size(); ++each) {
        if (!head.read(lines[each]))
            return 0;
        if (HttpHead::opensAnswer(lines[each]))
            opened = each + 1;
    }
    bool coded = false;
    QByteArray lastCoding;
    for (const QByteArray &line : lines.sliced(opened)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || line.startsWith(' ') || line.startsWith('\t'))
            continue;
        const QByteArray name = line.first(colon).toLower();
        const QByteArray value = line.sliced(colon + 1);
        if (name == "content-length" && lengthAsCurlReadsIt(value) != head.contentLength())
            std::abort();
        if (name == "transfer-encoding") {
            coded = true;
            // libcurl's reading: blanks and commas before a name, and the name up to a comma, less the space after it.
            for (const QByteArray &item : value.split(',')) {
                QByteArray name = item;
                while (name.startsWith(' ') || name.startsWith('\t'))
                    name.remove(0, 1);
                while (!name.isEmpty() && std::isspace(static_cast<unsigned char>(name.back())))
                    name.chop(1);
                if (!name.isEmpty())
                    lastCoding = name.toLower();
            }
        }
    }
    if ((coded && head.contentLength()) || head.isChunked() != (lastCoding == "chunked"))
        std::abort();
    if (head.runsToTheClose() != (!head.contentLength() && !head.isChunked()))
        std::abort();
    return 0;
}
