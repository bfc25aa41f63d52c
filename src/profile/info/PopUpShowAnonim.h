#pragma once

#include "core/user/QXUser.h"
#include "profile/Prices.h"
#include "ui/popup/QXPopup.h"

/// Offers to reveal, for a price, who is behind an anonymous user.
class PopUpShowAnonim : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// The opener's own object, not a copy: once revealed, it is no longer anonymous wherever it is shown.
    OBSERVABLE_SHARED(QXUser, user, setUser)
    Q_PROPERTY(int price READ price CONSTANT)

public:
    static constexpr int price() { return Prices::reveal; }

    Q_INVOKABLE void reveal();

private:
    void onRevealed(const Value &result);
};
