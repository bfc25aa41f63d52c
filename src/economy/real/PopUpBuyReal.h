#pragma once

#include "economy/real/PayRequest.h"
#include "ui/popup/QXPopup.h"

/// The hub of the reals: shows the user's pending payout request, and leads to a conversion or a new request.
class PopUpBuyReal : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    /// None when no request is pending.
    OBSERVABLE_SHARED(PayRequest, pay, setPay)
    /// Every display asks the server afresh.
    OBSERVABLE(bool, loading, setLoading, true)

public:
    Q_INVOKABLE static void openConversion();
    Q_INVOKABLE static void openPayRequest();
    Q_INVOKABLE void cancelPayRequest();

protected:
    void addedToDisplay() override;

private:
    void onGetPayRequest(const Value &record);
    void dropPayRequest();
};
