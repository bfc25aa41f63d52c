#pragma once

#include "core/user/QXUser.h"
#include "profile/Prices.h"
#include "ui/popup/QXPopup.h"

/// What writing a letter and replying to one share: the price, the title made from the text, and the sending.
class MailPopup : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    Q_PROPERTY(int price READ price CONSTANT)
    /// The text as it was sent, for a popup that comes back because the letter was lost on its way.
    OBSERVABLE(QString, draft, setDraft)

public:
    static constexpr int price() { return Prices::letter; }

    /// The title of a letter with that text: as much of its start as fits into a row beside the recipient's nick.
    QString cropStr(const QString &text) const;
    /// Sends the letter and closes, without waiting for the reply; a letter that cannot leave stays typed, and one
    /// whose link is lost before the reply brings the popup back with it. A blank text is refused.
    Q_INVOKABLE void send(const QString &text);

protected:
    virtual const QXUser &recipient() const = 0;
    virtual QString bodyOf(const QString &text) const = 0;
};
