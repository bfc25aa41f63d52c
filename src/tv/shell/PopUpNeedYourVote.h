#pragma once

#include "ui/popup/QXPopup.h"

/// Invites the user to rate the application in its store.
class PopUpNeedYourVote : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")

public:
    /// The offer is made in the run that follows this many.
    static constexpr int earlierStarts = 2;

    Q_INVOKABLE void vote();
};
