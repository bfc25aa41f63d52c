/*
 * Keeps a tab's title and display state in step with what they depend on. Changes of the room's
 * count, the signed-in user, the TV channels or the bundles lead to updateTitle(), which builds
 * the title anew. The selection, the flasher and the pointer each set a flag of their own, and
 * state() reduces the three to one value.
 */
#include "chat/tabs/QXChatTab.h"

#include "chat/QXChatRoom.h"
#include "chat/QXChatRoomId.h"
#include "core/QX.h"
#include "core/user/QXUserMe.h"
#include "platform/Bundles.h"
#include "platform/Platform.h"
#include "tv/tvchannels/TVChannels.h"
#include "utils/Str.h"

using namespace Qt::StringLiterals;

namespace {

/// None for the room of a TV channel.
std::optional<TextKey> nameOf(const QString &roomId)
{
    if (roomId == QXChatRoomId::GENERAL)
        return "general"_key;
    if (roomId == QXChatRoomId::BAN)
        return "bath"_key;
    if (roomId == QXChatRoomId::MODERS)
        return "police"_key;
    if (QX::app().isMe(roomId))
        return "my"_key;
    // Tested after isMe(), so the user's own room keeps the name "my" even if its id contains
    // "l_".
    if (roomId.contains(u"l_"))
        return "studio"_key;
    return std::nullopt;
}

} // namespace

QXChatTab::QXChatTab(std::shared_ptr<QXChatRoom> room)
    : m_room(std::move(room))
{
    connect(m_room.get(), &QXChatRoom::countChanged, this, &QXChatTab::updateTitle);
    connect(&QX::app(), &QX::meChanged, this, &QXChatTab::followMe);
    connect(&QX::app().tvChannels(), &TVChannels::imported, this, &QXChatTab::updateTitle);
    connect(&Platform::current().bundles(), &Bundles::changed, this, &QXChatTab::updateTitle);
    followMe();
}

QString QXChatTab::roomId() const
{
    return m_room->id();
}

QXChatTab::State QXChatTab::state() const
{
    // Selection outranks the flash, and the flash outranks the pointer. The flags stay set
    // beneath, so a tab that stops flashing under the pointer goes back to Over.
    if (m_isSelected)
        return State::Selected;
    if (m_isLit)
        return State::Flash;
    return m_isOver ? State::Over : State::Normal;
}

void QXChatTab::setOver(bool isOver)
{
    m_isOver = isOver;
    Q_EMIT stateChanged();
}

void QXChatTab::setSelected(bool isSelected)
{
    m_isSelected = isSelected;
    Q_EMIT stateChanged();
}

void QXChatTab::setFlash(bool on)
{
    m_isLit = on;
    Q_EMIT stateChanged();
}

void QXChatTab::followMe()
{
    // The id decides whether the room counts as the user's own, so a new id can change the title.
    connect(&QX::app().me(), &QXUser::idChanged, this, &QXChatTab::updateTitle);
    updateTitle();
}

void QXChatTab::updateTitle()
{
    if (const std::optional<TextKey> name = nameOf(m_room->id()))
        setTitle(u"%1 (%2)"_s.arg(Str::getBase(*name), QString::number(m_room->count())));
    else
        setTitle(QX::app().tvChannels().getTitle(m_room->id()));
}

#include "moc_QXChatTab.cpp"
