/*
 * Fills a letter from a server record whose fields may come under a long or a short name.
 * `createFromFMS` makes the object and leaves the reading to `importFMS`, which can also refill an
 * existing letter.
 */
#include "profile/mail/QXMailModel.h"

#include "platform/Shared.h"
#include "rtmp/Value.h"
#include "utils/Str.h"
#include "utils/TimeUtils.h"
#include "utils/WordUtils.h"

namespace {

/// The server names some fields in a long and in a short way. Undefined when both are empty.
Value firstFilled(const Value &first, const Value &second = {})
{
    // The long name wins when both are filled; a zero or an empty text counts as not filled.
    if (first.toBool())
        return first;
    return second.toBool() ? second : Value();
}

} // namespace

std::shared_ptr<QXMailModel> QXMailModel::createFromFMS(const Value &record, const QString &id)
{
    auto mail = makeShared<QXMailModel>();
    mail->importFMS(record, id);
    return mail;
}

void QXMailModel::importFMS(const Value &record, const QString &id)
{
    setId(id.isEmpty() ? record["id"].toText() : id);
    setUser(QXUser::createFromFMS(firstFilled(record["user"], record["u"])));
    setMessage(WordUtils::bounded(firstFilled(record["message"]).toText(), maxMessageLength));
    setTitle(WordUtils::bounded(firstFilled(record["title"], record["t"]).toText(), maxTitleLength));
    // Both times are made numbers first, so a `ts` of 0 gives way to `d`. With neither, the
    // timestamp becomes 0, which `date` shows as an empty text.
    const Value time = firstFilled(record["ts"].toReal(), record["d"].toReal());
    setTimestamp(time.isNone() ? 0 : time.toReal());
    setIsRead(record["isRead"].toBool());
    setIsMe(record["isMe"].toBool());
}

QString QXMailModel::date() const
{
    return timestamp() == 0 ? QString() : TimeUtils::getDateShort(timestamp());
}

QString QXMailModel::getPrefix(bool isMe)
{
    return Str::getBase(isMe ? "message_for"_key : "message_from"_key);
}

#include "moc_QXMailModel.cpp"
