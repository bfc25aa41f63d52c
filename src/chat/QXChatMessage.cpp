/*
 * Builds chat lines, either from text typed here or from a server record, and tells whether the
 * user sent or received them. Both ways go through the constructor, which applies the white-space
 * pattern to the text.
 */
#include "chat/QXChatMessage.h"

#include "community/effects/EffectModel.h"
#include "core/QX.h"
#include "core/user/QXUser.h"
#include "utils/WordUtils.h"

#include <cmath>

namespace {

QXUserPtr userIn(const Value &record)
{
    // A record without a user gives null, so both ends of a message may be null.
    return record.toBool() ? QXUser::createFromFMS(record) : nullptr;
}

bool isMe(const QXUserPtr &user)
{
    return user && QX::app().isMe(user->id());
}

} // namespace

QXChatMessage::QXChatMessage(QXUserPtr sender, const QString &typedText, Type kind)
    : from(std::move(sender))
    , text(WordUtils::applyPattern(typedText, WordUtils::nowhite))
    , type(kind)
{
}

QXChatMessage QXChatMessage::createFromFMS(const Value &record)
{
    const int type = record["msgType"].toInt();
    const QString text = WordUtils::bounded(record["text"].toText(), maxTextLength);
    // The text was cut to its greatest length before the constructor cleans it. A missing type
    // reads as 0 and becomes NORMAL; other numbers are taken over unchecked.
    QXChatMessage message(userIn(record["from"]), text, type == 0 ? NORMAL : Type{type});
    message.to = userIn(record["to"]);
    message.time = timeOf(record);
    message.options = record["options"];
    message.isPriv = record["priv"].toBool();
    message.id = record["id"].toText();
    if (const Value effect = record["effect"]; effect.toBool())
        message.effect = EffectModel::createFromFMS(effect);
    // The ban's length is stored on the banned user, who is the recipient here.
    if (message.type == BAN && message.to)
        message.to->setBanTime(record["banTime"].toInt());
    return message;
}

std::optional<double> QXChatMessage::timeOf(const Value &record)
{
    // Null and blank text read as 0.
    const double time = record["time"].toReal();
    // Zero, negative, infinite and NaN times all count as no time.
    return std::isfinite(time) && time > 0 ? std::optional(time) : std::nullopt;
}

bool QXChatMessage::isFromMe() const
{
    return isMe(from);
}

bool QXChatMessage::isToMe() const
{
    return isMe(to);
}
