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

public:
    PopUpSendMessage();

    static int nickMaxLength();

    /// Sends the text as typed and closes without waiting for the reply.
    Q_INVOKABLE void send(const QString &text);

    /// The signed-in user wears the nick at once, and loses it again if the server refuses.
    Q_INVOKABLE static void buyNick(const QString &typed);

Q_SIGNALS:
    void crownChanged();
};
