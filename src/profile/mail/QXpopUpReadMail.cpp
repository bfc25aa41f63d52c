#include "profile/mail/QXpopUpReadMail.h"

#include "chat/QXChatMessage.h"
#include "chat/QXChatRoom.h"
#include "chat/smiles/ChatReplacer.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "utils/WordUtils.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// A chat line drops line breaks, so each line of the letter is cleaned as a chat line is, and the lines are joined by
/// breaks that the paragraph keeps. The whole is drawn once, as the chat draws a line, into one paragraph that holds
/// as much as a letter may: its names and links make it longer than its text.
RichParagraph paragraphOf(const QString &body)
{
    static const QRegularExpression lineEnd(u"\r\n|[\n\v\f\r\u0085\u2028\u2029]"_s);
    QStringList lines = body.split(lineEnd);
    for (QString &line : lines)
        line = QXChatMessage(nullptr, line).text;
    QXChatMessage letter(nullptr);
    letter.text = lines.join(QChar::LineSeparator);
    RichParagraph paragraph(QXMailModel::maxMessageLength);
    QXChatRoom::drawMessage(paragraph, letter);
    return paragraph;
}

} // namespace

QXpopUpReadMail::QXpopUpReadMail()
    : m_mail(QXMailModel::createFromFMS({}))
{
}

QString QXpopUpReadMail::getSendButTitle(bool isMe)
{
    return Str::getBase(isMe ? "send_message"_key : "reply"_key);
}

void QXpopUpReadMail::created()
{
    const bool isSent =
        QX::app().connector().call("getMailBody", reply::keep(this, &QXpopUpReadMail::onGetMailBody), mail()->id());
    m_hasAsked = isSent;
}

QString QXpopUpReadMail::bodyOf(const QString &text) const
{
    return QX::app().chatReplacer().replace(text.trimmed());
}

void QXpopUpReadMail::onGetMailBody(const Value &result)
{
    mail()->setMessage(WordUtils::bounded(result.toText(), QXMailModel::maxMessageLength));
    m_body.assign({paragraphOf(mail()->message())});
    setState(Long);
}

#include "moc_QXpopUpReadMail.cpp"
