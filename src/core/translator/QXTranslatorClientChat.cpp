// The server's callbacks about the chat, the mail and the friends.

#include "core/QX.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXUserMe.h"

QXTranslatorClient::Callbacks QXTranslatorClient::chatCallbacks()
{
    return {
        {"updateRealFriendsCount", &Self::updateRealFriendsCount},
    };
}

void QXTranslatorClient::updateRealFriendsCount(int count)
{
    QX::app().me().setRealFriendsCount(count);
}
