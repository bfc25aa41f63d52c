#include "core/apiproxy/QXApiProxyMM.h"

#include "core/QX.h"
#include "core/apiproxy/HostPage.h"
#include "core/translator/QXTranslator.h"

QXApiProxyMM::QXApiProxyMM(HostPage &page)
    : m_page(page)
{
    // The page reports sent invitations whether or not the client has a use for them.
    m_page.publish("onInvitesSent", [](const Value &) {});
}

void QXApiProxyMM::updateFriends()
{
    QX::app().connector().call("updateFriends", reply::ignore);
}

void QXApiProxyMM::showInviteBox()
{
    m_page.call("mailru.app.friends.invite");
}
