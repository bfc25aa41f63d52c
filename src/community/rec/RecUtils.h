#pragma once

#include <QString>

/// The words and the limits of recommendations, the service's reputation votes.
namespace RecUtils {

/// The server answers an accepted vote with this plus the number of recommendations that the voter has left.
inline constexpr int acceptedReply = 100;

/// The number with its word: "3 рекомендации".
QString getRecWord(int count);

/// The highest reputation that a user of this fame can have.
int getMaxRec(int fame);

} // namespace RecUtils
