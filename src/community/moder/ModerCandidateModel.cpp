#include "community/moder/ModerCandidateModel.h"

#include "platform/Shared.h"
#include "rtmp/Value.h"

std::shared_ptr<ModerCandidateModel> ModerCandidateModel::createFromFMS(const Value &entry)
{
    auto candidate = makeShared<ModerCandidateModel>();
    candidate->importFromFMS(entry);
    return candidate;
}

void ModerCandidateModel::importFromFMS(const Value &entry)
{
    setUser(QXUser::createFromFMS(entry["user"]));
    setStakes(entry["stakes"].toInt());
}

#include "moc_ModerCandidateModel.cpp"
