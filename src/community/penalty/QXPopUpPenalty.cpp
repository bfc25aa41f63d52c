#include "community/penalty/QXPopUpPenalty.h"

#include "chat/QXChat.h"
#include "chat/QXChatRoom.h"
#include "community/Tariff.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"

using namespace reply;

int QXPopUpPenalty::getPrice(int penaltyType)
{
    const Tariff::Penalty *penalty = Tariff::find(Tariff::penalties, penaltyType);
    return penalty ? penalty->price : 0;
}

int QXPopUpPenalty::getFame(int penaltyType)
{
    const Tariff::Penalty *penalty = Tariff::find(Tariff::penalties, penaltyType);
    return penalty ? penalty->fame : 0;
}

void QXPopUpPenalty::punish(int penaltyType)
{
    const Handler onPenalty{
        {1, text("you_can_not_punish_admin"_key)},
        {2, text("no_such_penalty"_key)},
        {3, noCoins},
        {4, text("should_not_be_punished_if_you_are_banned"_key)},
        {6, text("user_is_currently_not_online"_key)},
        {{8, 9}, guest},
        {lost, comesBack(this)},
    };
    const QXChatRoom *room = QX::app().chat().currentRoom();
    const bool isSent = QX::app().connector().call("penalty", onPenalty, userId(),
                                                   room ? Value(room->id()) : Value::null(), penaltyType);
    if (isSent)
        hide();
}

#include "moc_QXPopUpPenalty.cpp"
