/*
 * Sends the request to clear the log and tracks whether its reply is still awaited.
 */
#include "economy/log/PopUpPrivsClearAccept.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

using namespace reply;

void PopUpPrivsClearAccept::clear()
{
    const bool isSent = QX::app().connector().call("clearPrivs", {
                                                                     {always, closes(this)},
                                                                     {1, noCoins},
                                                                     {lost, keep(this, [this] { setBusy(false); })},
                                                                 });
    // Busy follows whether the request left, so one that could not go out leaves the popup free
    // for another try.
    setBusy(isSent);
}

#include "moc_PopUpPrivsClearAccept.cpp"
