#pragma once

#include <QString>

/// One fame level.
struct QXFameSlot {
    /// The first fame that no longer belongs to this level.
    int count = 0;
    /// The slot's position in the table, which is one less than the level that users see.
    int level = 0;
    /// The name of the level's picture.
    QString icon;
    QString title;
};
