#include "economy/real/PopUpPayRequest.h"

#include "core/QX.h"
#include "core/apiproxy/QXApiProxy.h"
#include "core/translator/QXTranslator.h"

using namespace Qt::StringLiterals;
using namespace reply;

void PopUpPayRequest::send(const QString &account)
{
    const Handler onAddPayRequest{
        {1, text("you_are_already_send_request"_key)},
        {2, text("you_have_no_one_million_reals"_key)},
        {3, closes(this), [] { QX::app().api().addPayRequest(); }},
        {5, text("incorrect_account_number"_key)},
    };
    // An untouched field gives a null string, which would travel as null and not as a text.
    QX::app().connector().call("addPayRequest", onAddPayRequest, account.isNull() ? u""_s : account);
}

#include "moc_PopUpPayRequest.cpp"
