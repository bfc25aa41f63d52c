#pragma once

#include "profile/mail/MailPopup.h"
#include "profile/mail/QXMailModel.h"
#include "ui/richtext/RichFlow.h"

/// Fetches a letter's body, shows it as the chat shows a line, and takes a reply. The reply goes out trimmed, with its
/// typed emoticons turned into codes.
class QXpopUpReadMail : public MailPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    /// A long and a short letter are laid out alike; every letter counts as long.
    enum State { Loading, Long, Short };
    Q_ENUM(State)

    OBSERVABLE_SHARED(QXMailModel, mail, setMail)
    OBSERVABLE(State, state, setState, Loading)
    Q_PROPERTY(RichFlow *body READ body CONSTANT)

public:
    QXpopUpReadMail();

    RichFlow *body() { return &m_body; }
    /// Whether the body was asked for; while the link is down it cannot be.
    bool hasAsked() const { return m_hasAsked; }
    /// A letter of one's own is followed by another, not replied to.
    Q_INVOKABLE static QString getSendButTitle(bool isMe);

protected:
    void created() override;
    const QXUser &recipient() const override { return *mail()->user(); }
    QString bodyOf(const QString &text) const override;

private:
    void onGetMailBody(const Value &result);

    RichFlow m_body{this};
    bool m_hasAsked = false;
};
