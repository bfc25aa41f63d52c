#pragma once

#include "tv/display/QXDisplayBoxHand.h"
#include "tv/tvchannels/TVChannel.h"

class Value;

/// The watched channel on the screen. While it is visible it asks the chat server for the channel's stream address
/// and has its video box play it; its top bar leads to the TV programme.
class QXDisplayStream : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main layout")
    Q_PROPERTY(QXDisplayBoxHand *box READ box CONSTANT)

    /// The channel last asked for, if the table has it.
    OBSERVABLE(TVChannel *, channel, setChannel, nullptr)
    /// A request for the address is on its way and unanswered.
    OBSERVABLE(bool, isAsking, setIsAsking)
    /// Whether the top bar is shown.
    OBSERVABLE(bool, over, setOver, true)

public:
    QXDisplayStream();

    /// Showing the view starts the watched channel and hiding it stops it. In between it follows the watched channel.
    void setVisible(bool visible);

    /// Asks for the watched channel's address anew. It does nothing while the view is hidden.
    void connect();
    void disconnect();

    QXDisplayBoxHand *box() { return &m_box; }
    /// An address was asked for and has not come. Its request may be on its way, or it could not leave, or the link
    /// lost it.
    bool wantsAddress() const { return m_wantsAddress; }

    /// Shows or hides the top bar, unless the tap is a touch that ends a pinch.
    Q_INVOKABLE void tapVideo(bool isTouch);
    Q_INVOKABLE void tapTopBar();
    /// Shows the top bar only while the pointer is inside the view.
    Q_INVOKABLE void followPointer(QPointF position);

private:
    void stop();
    void onTransKeyChanged();
    void onNeedPlayCamera(const Value &reply);

    QXDisplayBoxHand m_box;
    /// Exists while the view is visible, as the receiver of what is listened to only then.
    std::unique_ptr<QObject> m_whileVisible;
    /// Numbers the requests, so that only the reply to the latest counts.
    quint64 m_request = 0;
    bool m_wantsAddress = false;
};
