#pragma once

#include "core/user/QXUser.h"

/// A candidate or a sponsor in the election of the king or the queen.
class QXQueenCandidateModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    /// In coins.
    OBSERVABLE(int, bank, setBank)

public:
    /// An entry without a user gets an empty guest.
    static std::shared_ptr<QXQueenCandidateModel> createFromFMS(const Value &entry);
    void importFromFMS(const Value &entry);
};
