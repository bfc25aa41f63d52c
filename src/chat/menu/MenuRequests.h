#pragma once

#include <QString>

/// The requests that the action menu makes by itself. Their replies tell of refusals only: a success comes back as one
/// of the server's callbacks.
namespace MenuRequests {

/// `level` is one of Moder's.
void addModer(const QString &userId, int level);
void removeModer(const QString &userId);
void removeQueenCandidate(const QString &userId, bool ofKingElection);
void addInvite(const QString &userId);
void removeInvite(const QString &userId);
void inviteLegion(const QString &userId);

} // namespace MenuRequests
