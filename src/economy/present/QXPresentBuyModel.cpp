/*
 * Orders one present for its recipient and answers the numbered reply.
 */
#include "economy/present/QXPresentBuyModel.h"

#include "chat/QXChat.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "core/user/QXUser.h"

using namespace reply;

// The slot and the shop are held by reference, so both must outlive the offer, while the recipient
// is held by a shared pointer.
QXPresentBuyModel::QXPresentBuyModel(QXPresentSlot &slot, QXUserPtr user, QXPopup &shop)
    : m_slot(slot)
    , m_user(std::move(user))
    , m_shop(shop)
{
}

void QXPresentBuyModel::send() const
{
    const Handler onSendPresent{
        {2, closes(&m_shop)},
        {1, noCoins},
        {7, closes(&m_shop), text("it_is_unable_to_present_to_yourself"_key)},
        {{8, 9}, guest},
    };
    const QXChatRoom *room = QX::app().chat().currentRoom();
    // With no room shown, null takes the place of the room's id.
    QX::app().connector().call("sendPresent", onSendPresent, m_slot.id(), m_user->id(),
                               room ? Value(room->id()) : Value::null());
}

#include "moc_QXPresentBuyModel.cpp"
