#pragma once

#include "platform/Clock.h"
#include "tv/broadcasts/BroadcastNotice.h"

/// A pending request for one user's camera to join another's broadcast, with a countdown that starts afresh at each
/// display. Running out does nothing: the server ends the request.
class SubCamPopup : public BroadcastNotice
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// From 100 down to 0.
    OBSERVABLE(int, waitPercent, setWaitPercent)

public:
    /// Closes the popup and tells the server that the request is declined or withdrawn.
    void hide() override;

protected:
    enum class Requester { Other, Me };

    SubCamPopup(QXUserPtr user, Requester requester);

    void addedToDisplay() override;
    void removedFromDisplay() override;

private:
    void countDown();

    Requester m_requester;
    Clock::Duration m_showTime{};
    TimerHandle m_frames;
};
