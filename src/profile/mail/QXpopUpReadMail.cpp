#include "profile/mail/QXpopUpReadMail.h"

#include "chat/QXChatMessage.h"
#include "chat/QXChatRoom.h"
#include "chat/smiles/ChatReplacer.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"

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
    QX::app().connector().call("getMailBody", reply::keep(this, &QXpopUpReadMail::onGetMailBody), mail()->id());
}

QString QXpopUpReadMail::bodyOf(const QString &text) const
{
    return QX::app().chatReplacer().replace(text.trimmed());
}

void QXpopUpReadMail::onGetMailBody(const Value &result)
{
    mail()->setMessage(result.toText());
    m_body.assign({QXChatRoom::getParagraphFromMessage(QXChatMessage(nullptr, mail()->message()))});
    setState(Long);
}

#include "moc_QXpopUpReadMail.cpp"
