#include "core/user/Mark.h"

#include "core/user/QXUser.h"
#include "platform/Shared.h"
#include "rtmp/Value.h"

std::shared_ptr<Mark> Mark::createFromFMS(const Value &record)
{
    auto mark = makeShared<Mark>();
    mark->setText(record["text"].toText());
    mark->setUser(QXUser::createFromFMS(record["user"]));
    mark->setFromId(record["fromId"].toText());
    return mark;
}

#include "moc_Mark.cpp"
