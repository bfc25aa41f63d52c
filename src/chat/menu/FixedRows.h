#pragma once

#include "core/user/QXUserPtr.h"
#include "platform/TextKey.h"

#include <vector>

/// The rows that every action menu has. Each shows only while it could succeed for the user as the menu knows them.
namespace FixedRows {

enum class Id {
    Info,
    Present,
    Praise,
    Complain,
    QueenStake,
    KingStake,
    SiteProfile,
    HostProfile,
    Bail,
    Ban,
    MakeSherif,
    Edit,
    Logs,
    PrivateLog,
};

struct Row {
    Id id;
    TextKey title;
    const char *icon;
    bool showed;
};

/// All the rows, always in the same order.
std::vector<Row> describe(const QXUser &user);

void run(Id row, const QXUserPtr &user);

} // namespace FixedRows
