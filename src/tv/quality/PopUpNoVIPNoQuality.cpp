/*
 * Sends the purchase of VIP status for the watched channel's viewer and closes the popups once the
 * request has left.
 */
#include "tv/quality/PopUpNoVIPNoQuality.h"

#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/translator/QXTranslator.h"
#include "ui/popup/QXPopuper.h"

namespace {
constexpr int monthOfVIP = 1;
}

PopUpNoVIPNoQuality::PopUpNoVIPNoQuality()
{
    setChannelId(QX::app().config().transKey());
}

void PopUpNoVIPNoQuality::buy()
{
    // Captures nothing of the popup, so the result can be handled after the popup has gone.
    const auto onBuyVIP = [](const Value &code) { QX::app().onBuyVIP(code.toInt()); };
    const bool isSent = QX::app().connector().call(
        "buyVIP", {{reply::always, onBuyVIP}, {reply::lost, reply::comesBack(this)}}, monthOfVIP);
    // A request that could not be sent leaves the popup open.
    if (isSent)
        QX::app().popuper().hideAll();
}

#include "moc_PopUpNoVIPNoQuality.cpp"
