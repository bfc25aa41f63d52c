// The server's callbacks about elections, moderation, effects, recommendations, bans and pets.

#include "core/QX.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXUserMe.h"

QXTranslatorClient::Callbacks QXTranslatorClient::communityCallbacks()
{
    return {
        {"updateBanTime", &Self::updateBanTime},
        {"appendPet", {}},
    };
}

void QXTranslatorClient::updateBanTime(int seconds, const Value &banUser)
{
    QXUserMe &me = QX::app().me();
    me.setBanTime(seconds);
    if (!banUser.toBool())
        me.setBanUser(nullptr);
    else if (me.banUser())
        me.banUser()->importFromFMS(banUser);
    else
        me.setBanUser(QXUser::createFromFMS(banUser));
}
