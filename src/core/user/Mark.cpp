/*
 * Builds a Mark from a server record, with its text and fromId passed through WordUtils::label()
 * and its user built from the nested record.
 */
#include "core/user/Mark.h"

#include "core/user/QXUser.h"
#include "platform/Shared.h"
#include "rtmp/Value.h"
#include "utils/WordUtils.h"

std::shared_ptr<Mark> Mark::createFromFMS(const Value &record)
{
    auto mark = makeShared<Mark>();
    mark->setText(WordUtils::label(record["text"].toText()));
    mark->setUser(QXUser::createFromFMS(record["user"]));
    mark->setFromId(WordUtils::label(record["fromId"].toText()));
    return mark;
}

#include "moc_Mark.cpp"
