#pragma once

#include <QHash>
#include <QString>

class Value;

/// The level of each moderator, by user id.
using ModerLevels = QHash<QString, int>;

/// The levels of moderators.
struct Moder {
    static constexpr int temp = 100;
    static constexpr int perm = 101;
    static constexpr int sherif = 102;

    static ModerLevels levelsFromFMS(const Value &record);
};
