#pragma once

#include "ui/popup/QXPopup.h"

/// The composer: a member writes a line to the room of the watched channel, or buys a new nick.
class PopUpSendMessage : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// The longest nick that the user may buy, which grows with a crown.
    Q_PROPERTY(int nickMaxLength READ nickMaxLength NOTIFY crownChanged)
    /// The line as it was sent, for a composer that comes back because the line was lost on its way.
    OBSERVABLE(QString, draft, setDraft)

public:
    PopUpSendMessage();

    static int nickMaxLength();

    /// Sends the text as typed and closes without waiting for the reply. A line that cannot leave keeps the composer
    /// open with its text, and one whose link is lost before the reply brings the composer back with it.
    Q_INVOKABLE void send(const QString &text);

    /// The signed-in user wears the nick at once, and loses it again if the server refuses.
    Q_INVOKABLE static void buyNick(const QString &typed);

Q_SIGNALS:
    void crownChanged();
};
