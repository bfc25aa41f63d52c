#pragma once

/// The kinds of chat ban, as the server numbers them.
enum class QXBanType { SMALL = 1, NORMAL = 2, BIG = 3, MINI = 4 };
