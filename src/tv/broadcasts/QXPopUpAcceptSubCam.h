#pragma once

#include "tv/broadcasts/SubCamPopup.h"

/// Asks for the user's consent to another user's sub-camera request.
class QXPopUpAcceptSubCam : public SubCamPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    explicit QXPopUpAcceptSubCam(QXUserPtr requester);

    Q_INVOKABLE void accept();
    /// Declines this request and all later ones of the same user.
    Q_INVOKABLE void ignore();
};
