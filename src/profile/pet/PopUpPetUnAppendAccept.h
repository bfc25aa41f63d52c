#pragma once

#include "profile/pet/PetModel.h"
#include "ui/popup/QXPopup.h"

/// Asks before a pet that is at work is taken off its place.
class PopUpPetUnAppendAccept : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(PetModel, pet, setPet)

public:
    Q_INVOKABLE void accept()
    {
        hide();
        pet()->unAppend(true);
    }
};
