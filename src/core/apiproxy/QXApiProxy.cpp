/*
 * Forwards a purchase order to the chat server, ignoring the reply.
 */
#include "core/apiproxy/QXApiProxy.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

void QXApiProxy::buyReal(const Value &order)
{
    QX::app().connector().call("buyReal", reply::ignore, order);
}
