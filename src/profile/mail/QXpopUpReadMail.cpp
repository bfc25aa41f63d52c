#include "profile/mail/QXpopUpReadMail.h"

#include "chat/QXChatMessage.h"
#include "chat/QXChatRoom.h"
#include "chat/rendering/ChatColors.h"
#include "chat/smiles/ChatReplacer.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "utils/WordUtils.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// A chat line drops line breaks, so each line of the letter is drawn as a chat line of its own, and the lines are
/// joined in one paragraph by breaks that the paragraph keeps. A line after a break starts where a wrapped one does,
/// without the blank that opens a chat line. The letter's names and links make it longer than its text, and the
/// paragraph holds no more than the text may take.
RichParagraph paragraphOf(const QString &body)
{
    static const QRegularExpression lineEnd(u"\r\n|[\n\v\f\r\u0085\u2028\u2029]"_s);
    RichParagraph paragraph(QXMailModel::maxMessageLength);
    for (const QString &line : body.split(lineEnd)) {
        if (paragraph.isCut())
            break;
        std::vector<RichElement> elements = QXChatRoom::getParagraphFromMessage(QXChatMessage(nullptr, line)).elements;
        if (!paragraph.elements.empty()) {
            paragraph.addSpan(QString(QChar::LineSeparator), ChatColors::text);
            if (auto *opening = elements.empty() ? nullptr : std::get_if<RichSpan>(&elements.front());
                opening && opening->text.startsWith(u' '))
                opening->text.remove(0, 1);
        }
        for (RichElement &element : elements)
            paragraph.add(std::move(element));
    }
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
