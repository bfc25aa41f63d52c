#pragma once

#include <QString>

/// The words and the limits of recommendations, the service's reputation votes.
namespace RecUtils {

/// The number with its word: "3 рекомендации".
QString getRecWord(int count);

/// The highest reputation that a user of this fame can have.
int getMaxRec(int fame);

} // namespace RecUtils
