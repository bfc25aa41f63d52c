// The pieces that lines are made of: nicks, text with emoticons and channel links, and icons.

#include "chat/QXChatRoom.h"
#include "chat/rendering/CameraAnchor.h"
#include "chat/rendering/ChatColors.h"
#include "chat/smiles/SmilesTable.h"
#include "core/QX.h"
#include "core/user/QXFameTable.h"
#include "core/user/QXUser.h"
#include "tv/tvchannels/TVChannels.h"
#include "utils/Str.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype memberIdLength = 32;
constexpr int iconOffset = 3;

// Narrower than QChar::isDigit, which also accepts the digits of other scripts.
bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// The bound leaves out letters beyond ASCII, such as Cyrillic ones.
bool isIdCharacter(QChar character)
{
    return character.unicode() < 0x80 && character.isLetterOrNumber();
}

/// Channels have numbers, and a member's broadcast has the member's id. Other words that start with "c" are words.
bool looksLikeChannelId(QStringView id)
{
    // all_of is true of an empty range, so without the first test a lone "c" would pass for a
    // channel.
    return (!id.isEmpty() && std::ranges::all_of(id, isDigit))
           || (id.size() == memberIdLength && std::ranges::all_of(id, isIdCharacter));
}

QRgb nickColor(const QXUser &user)
{
    // An administrator's colour wins even on the viewer's own nick.
    if (user.admin())
        return ChatColors::adminNick;
    return QX::app().isMe(user.id()) ? ChatColors::ownNick : ChatColors::nick;
}

} // namespace

RichLink QXChatRoom::getUserLink(const QXUser &user)
{
    const QRgb color = nickColor(user);
    RichLink link{{{user.isAnonim() ? Str::getBase("somebody"_key) : user.nick(), color}}};
    if (user.isVIP() && !user.admin())
        link.spans.push_back({.text = u"VIP"_s, .color = color, .isSuperscript = true});
    return link;
}

void QXChatRoom::addNick(RichParagraph &paragraph, const QXUser &user)
{
    paragraph.addLink(getUserLink(user));
}

// Splits the text at the stars and sorts the pieces into pictures, links and plain text. Plain
// pieces gather in pending, so "a*b" ends as one span. If x is a smile, "hi *x* you" becomes a
// span, a picture and a span, and the stars around x are gone.
void QXChatRoom::createBaseText(RichParagraph &paragraph, const QString &text, QRgb color)
{
    QString pending;
    bool needsStar = false;
    // Has to run before a picture or a link is added, or the waiting text would land behind it.
    const auto flush = [&] {
        if (!pending.isEmpty())
            paragraph.addSpan(std::exchange(pending, {}), color);
        needsStar = false;
    };

    for (const QString &piece : text.split(u'*')) {
        if (const QString smile = QX::app().smilesTable().hash().value(piece); !smile.isEmpty()) {
            flush();
            paragraph.addPicture(smile);
            continue;
        }
        if (piece.startsWith(u'c')) {
            const QString channelId = piece.sliced(1);
            const auto channel = QX::app().tvChannels().getChannel(channelId);
            if (channel && !pending.isEmpty()) {
                flush();
                paragraph.addLink({{{u'\u25BA' + channel->title(), ChatColors::link}}, CameraAnchor{channelId}});
            }
            // A piece that looks like an id is dropped even when no channel has it, while "cat"
            // stays text unless there is a channel "at".
            if (channel || looksLikeChannelId(channelId))
                continue;
        }
        // The star between two plain pieces belonged to the text, so it is put back before the
        // second.
        if (std::exchange(needsStar, true))
            pending += u'*';
        pending += piece;
    }
    flush();
}

RichPicture QXChatRoom::getAnonimIcon()
{
    return {u"question_white"_s, iconOffset};
}

std::optional<RichPicture> QXChatRoom::getStateIcon(const QXUser &user)
{
    const QString icon = QX::app().fameTable().getIconByFame(user.fame());
    return icon.isEmpty() ? std::nullopt : std::optional(RichPicture{icon, iconOffset});
}

RichPicture QXChatRoom::getPetIcon()
{
    return {u"pet_chat_icon"_s, iconOffset};
}

RichPicture QXChatRoom::getQueenIcon()
{
    return {u"crown_18x16"_s, iconOffset};
}

RichPicture QXChatRoom::getKingIcon()
{
    return {u"king_18x16"_s, iconOffset};
}

RichPicture QXChatRoom::getModerIcon(const QString &userId)
{
    // An id that is neither a sheriff's nor a permanent moderator's gets the plain icon, so the
    // caller has to know that the user is a moderator.
    if (QX::app().isSherif(userId))
        return {u"chat_moder_sherif"_s, iconOffset};
    return {QX::app().isPermModerator(userId) ? u"chat_moder_perm"_s : u"chat_moder"_s, iconOffset};
}
