// Fetching a user's log: a ticket from the chat server, then the lines from the log collector.

#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "platform/Http.h"
#include "platform/Platform.h"

using namespace Qt::StringLiterals;

namespace {

Http::Form formOf(const Value &ticket)
{
    Http::Form form;
    for (const Value::Entry &field : ticket.entries())
        form.append({field.key, field.value.toText()});
    return form;
}

QStringList linesOf(const QByteArray &body)
{
    if (body.isEmpty())
        return {};
    QStringList lines = QString::fromUtf8(body).split(u"\r\n"_s);
    for (QString &line : lines) {
        if (line.startsWith(u'\t'))
            line.remove(0, 1);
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
