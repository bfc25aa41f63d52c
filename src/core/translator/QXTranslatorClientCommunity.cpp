// The server's callbacks about elections, moderation, effects, recommendations, bans and pets.

#include "core/QX.h"
#include "core/translator/QXTranslatorClient.h"
#include "core/user/QXUserMe.h"
#include "profile/pet/PetModel.h"
#include "utils/Str.h"

QXTranslatorClient::Callbacks QXTranslatorClient::communityCallbacks()
{
    return {
        {"updateBanTime", &Self::updateBanTime},
        {"appendPet", {}},
        {"petBeaten", &Self::petBeaten},
    };
}

void QXTranslatorClient::petBeaten(const Value &pet, const QXUserPtr &attacker, bool defended, int fame, bool escaped)
{
    QX &app = QX::app();
    const bool isMine = app.isMe(pet["ownerId"].toText());
    QString text = Str::getBase(isMine ? "user_bit_your_pet"_key : "user_bit_pet"_key);
    if (defended) {
        text = Str::getBase(isMine ? "user_attemp_bit_your_pet_but_attack"_key : "user_attemp_bit_pet_but_attack"_key)
               + QString::number(fame) + Str::getBase("of_fame_bit"_key);
    }
    app.addSystemMessage(text, attacker, {}, PetModel::createFromFMS(pet));
    if (escaped)
        app.addSystemMessage(Str::getBase("pet_left_job_and_escape"_key), attacker, {}, PetModel::createFromFMS(pet));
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
