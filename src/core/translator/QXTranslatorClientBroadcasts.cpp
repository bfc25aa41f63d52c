// The server's callbacks about members' broadcasts, sub-cameras, invitations and the room lock.

#include "core/QX.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXUserMe.h"

QXTranslatorClient::Callbacks QXTranslatorClient::broadcastCallbacks()
{
    return {
        {"onLock", &Self::onLock},
    };
}

void QXTranslatorClient::onLock(bool locked, const Value &invites)
{
    QX::app().me().setLock(locked);
    QX::app().me().setInvites(invites);
}
