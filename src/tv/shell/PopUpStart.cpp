/*
 * Loads the agreement's text on creation and, once the box is ticked, reports the acceptance to
 * the server.
 */
#include "tv/shell/PopUpStart.h"

#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "utils/Str.h"

PopUpStart::PopUpStart()
{
    setHard(true);
}

void PopUpStart::confirm()
{
    if (!accept()) {
        QX::app().showSystemPopUp(Str::direct("you_must_accept_agreement"_key));
        return;
    }
    // The popup hides only if the request left, and a lost reply is handled by bringing it back.
    const bool isSent = QX::app().connector().call("acceptOffer", {{reply::lost, reply::comesBack(this)}});
    if (isSent)
        hide();
}

void PopUpStart::created()
{
    const QUrl address(Str::direct("contract_url"_key));
    if (address.isEmpty())
        return;
    setIsLoading(true);
    // A relative contract address is resolved against the site; an absolute one is used as it is.
    const QUrl accountSite(QX::app().preloaderConfig().dorveskSiteUrl);
    Platform::current().http().get(accountSite.resolved(address), this, [this](const std::optional<QByteArray> &body) {
        // A failed fetch gives no body, which becomes an empty text, and loading ends either way.
        setOffert(QString::fromUtf8(body.value_or(QByteArray())));
        setIsLoading(false);
    });
}

#include "moc_PopUpStart.cpp"
