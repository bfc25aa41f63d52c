#pragma once

#include "tv/broadcasts/SubCamPopup.h"

/// Waits for another user's answer to the user's own sub-camera request, which closing it withdraws.
class QXPopUpWaitResponseSubCam : public SubCamPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    explicit QXPopUpWaitResponseSubCam(QXUserPtr awaited)
        : SubCamPopup(std::move(awaited), Requester::Me)
    {
    }
};
