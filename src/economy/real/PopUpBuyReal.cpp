/*
 * Each display asks the server for the pending request. The reply, or a successful cancellation,
 * changes `pay` and the API proxy together, so the two have to be kept in step.
 */
#include "economy/real/PopUpBuyReal.h"

#include "core/QX.h"
#include "core/apiproxy/QXApiProxy.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUserMe.h"
#include "economy/real/PopUpPayRequest.h"
#include "economy/real/PopUpRealsToMoney.h"
#include "ui/popup/QXPopuper.h"

using namespace reply;

void PopUpBuyReal::openConversion()
{
    QX::app().popuper().open<PopUpRealsToMoney>();
}

void PopUpBuyReal::openPayRequest()
{
    QX::app().popuper().open<PopUpPayRequest>();
}

void PopUpBuyReal::cancelPayRequest()
{
    // Code 2 alone drops the request; codes 1 and 3 leave `pay` as it was.
    const Handler onCancelPayRequest{
        {1, text("you_have_no_exchange_request"_key)},
        {2, keep(this, &PopUpBuyReal::dropPayRequest)},
        {3, text("you_have_not_enough_permissions"_key)},
    };
    QX::app().connector().call("cancelPayRequest", onCancelPayRequest, QX::app().me().id());
}

void PopUpBuyReal::addedToDisplay()
{
    setLoading(true);
    QX::app().connector().call("getPayRequest", keep(this, &PopUpBuyReal::onGetPayRequest));
}

void PopUpBuyReal::onGetPayRequest(const Value &record)
{
    setLoading(false);
    // A reply that is not a record means that no request is pending, so a request left from an
    // earlier display is dropped too.
    if (!record.isRecord()) {
        dropPayRequest();
        return;
    }
    setPay(PayRequest::createFromFMS(record));
    QX::app().api().addPayRequest();
}

void PopUpBuyReal::dropPayRequest()
{
    setPay(nullptr);
    QX::app().api().removePayRequest();
}

#include "moc_PopUpBuyReal.cpp"
