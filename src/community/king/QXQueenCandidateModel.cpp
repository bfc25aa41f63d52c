#include "community/king/QXQueenCandidateModel.h"

#include "platform/Shared.h"
#include "rtmp/Value.h"

std::shared_ptr<QXQueenCandidateModel> QXQueenCandidateModel::createFromFMS(const Value &entry)
{
    auto candidate = makeShared<QXQueenCandidateModel>();
    candidate->importFromFMS(entry);
    return candidate;
}

void QXQueenCandidateModel::importFromFMS(const Value &entry)
{
    setUser(QXUser::createFromFMS(entry["user"]));
    setBank(entry["bank"].toInt());
}

#include "moc_QXQueenCandidateModel.cpp"
