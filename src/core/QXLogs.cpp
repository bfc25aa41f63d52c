// Fetching a user's log: a ticket from the chat server, then the lines from the log collector.

#include "chat/QXChatMessage.h"
#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "utils/WordUtils.h"

using namespace Qt::StringLiterals;

namespace {

/// The collector sends the newest line first, and a page keeps that many from the top. The service keeps a few hundred
/// lines a log; a page of more would be beyond reading, and a flood of lines must not become a flood of paragraphs.
constexpr qsizetype maxLines = 2000;
/// In UTF-16 units; a longer line is cut and marked. A line of the private-message log, the longest kind, is a chat
/// line with an address, an id and a time.
constexpr qsizetype maxLineLength = QXChatMessage::maxTextLength * 2;
/// Enough of a line's UTF-8 to give more than `maxLineLength` units, and no more is decoded.
constexpr qsizetype maxLineBytes = maxLineLength * 4;
/// A ticket names the user, the log and its signature in a few short fields, and no more of a larger one is sent on.
constexpr qsizetype maxTicketFields = 16;

Http::Form formOf(const Value &ticket)
{
    Http::Form form;
    for (const QList<Value::Entry> fields = ticket.entries(); const Value::Entry &field : fields) {
        if (form.size() == maxTicketFields)
            break;
        form.append({WordUtils::label(field.key), WordUtils::label(field.value.toText())});
    }
    return form;
}

QString lineOf(QByteArrayView bytes)
{
    QString line = QString::fromUtf8(bytes.first(std::min(bytes.size(), maxLineBytes)));
    if (line.startsWith(u'\t'))
        line.remove(0, 1);
    return WordUtils::bounded(line, maxLineLength);
}

QStringList linesOf(const QByteArray &body)
{
    if (body.isEmpty())
        return {};
    constexpr QByteArrayView separator("\r\n");
    QStringList lines;
    for (qsizetype start = 0; lines.size() < maxLines;) {
        const qsizetype end = body.indexOf(separator, start);
        lines.append(lineOf(QByteArrayView(body).sliced(start, (end < 0 ? body.size() : end) - start)));
        if (end < 0)
            break;
        start = end + separator.size();
    }
    return lines;
}

} // namespace

void QX::getLog(const QString &userId, const QString &logType, const LogHandler &handler)
{
    const auto onGetLogSig = [this, handler](const Value &ticket) {
        if (!ticket.toBool()) {
            handler({});
            return;
        }
        m_platform.http().post(
            QUrl(m_preloaderConfig->logCollectorUrl + u"get"_s), formOf(ticket), this,
            [handler](const std::optional<QByteArray> &body) { handler(linesOf(body.value_or(QByteArray()))); });
    };
    m_connector->call(u"getLogSig"_s, onGetLogSig, userId, logType);
}
