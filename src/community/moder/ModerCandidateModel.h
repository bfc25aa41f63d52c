#pragma once

#include "core/user/QXUser.h"

/// A candidate in the police election.
class ModerCandidateModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    /// The votes for, less the votes against.
    OBSERVABLE(int, stakes, setStakes)

public:
    /// An entry without a user gets an empty guest.
    static std::shared_ptr<ModerCandidateModel> createFromFMS(const Value &entry);
    void importFromFMS(const Value &entry);
};
