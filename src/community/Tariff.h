#pragma once

#include "community/ban/QXBanType.h"
#include "core/user/Moder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

/// The durations, rates and prices of moderation. The popups show them and the local service charges by them, so this
/// header needs no library. Prices are coins.
namespace Tariff {

struct Ban {
    QXBanType type;
    std::chrono::seconds duration;
    double ratePerMinute;
};

struct Penalty {
    int type;
    int price;
    /// What the punished user loses.
    int fame;
};

/// In the order in which they are offered.
inline constexpr std::array bans{
    Ban{QXBanType::MINI, std::chrono::minutes(5), 20},
    Ban{QXBanType::SMALL, std::chrono::minutes(15), 16},
    Ban{QXBanType::NORMAL, std::chrono::hours(1), 12},
    Ban{QXBanType::BIG, std::chrono::hours(6), 8},
};

inline constexpr std::array penalties{
    Penalty{1, 10, 5}, Penalty{2, 30, 15}, Penalty{3, 80, 40}, Penalty{4, 200, 100}, Penalty{5, 500, 250},
};

inline constexpr int cameraBanPrice = 500;
inline constexpr std::chrono::minutes cameraBanDuration{30};

inline constexpr int anonymousBanFactor = 3;
inline constexpr int moderatorEffectClearingFactor = 200;
inline constexpr double bailPerSecond = 1.5;
inline constexpr int openRecPrice = 5;
inline constexpr int anonymousRecPrice = 15;

/// The row of `bans` or `penalties` for that number, or null.
template <typename Row, size_t Count>
const Row *find(const std::array<Row, Count> &table, int type)
{
    const auto row = std::ranges::find(table, static_cast<decltype(Row::type)>(type), &Row::type);
    return row == table.end() ? nullptr : &*row;
}

/// Drops the fraction, and keeps the amount between nothing and the most that a balance can hold.
inline int wholeCoins(double amount)
{
    return static_cast<int>(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}

/// `targetLevel` is one of Moder's levels, or 0.
inline int banPrice(const Ban &ban, int targetLevel, bool byModerator, bool isAnonymous)
{
    double price = std::trunc(static_cast<double>(ban.duration.count()) / 60 * ban.ratePerMinute);
    if (targetLevel == Moder::sherif)
        price *= 12;
    else if (targetLevel == Moder::perm)
        price *= 7;
    else if (targetLevel == Moder::temp)
        price *= 3;
    else if (byModerator)
        price = std::trunc(price / 2);
    return wholeCoins(isAnonymous ? price * anonymousBanFactor : price);
}

inline int bail(int secondsLeft)
{
    return wholeCoins(std::round(secondsLeft * bailPerSecond));
}

/// Moderators pay half, but never for themselves.
inline int bailForAnother(int secondsLeft, bool byModerator)
{
    return byModerator ? bail(secondsLeft) / 2 : bail(secondsLeft);
}

inline int clearingPrice(int effectPrice, bool isModeratorEffect)
{
    return wholeCoins(effectPrice * (isModeratorEffect ? moderatorEffectClearingFactor : 0.5));
}

inline int recPrice(bool isAnonymous)
{
    return isAnonymous ? anonymousRecPrice : openRecPrice;
}

struct Vote {
    bool isPraise;
    bool byModerator;
    /// The voter is the queen or the king.
    bool byCrown;
    bool onModerator;
};

/// How far a recommendation moves a reputation, up or down.
inline int recPoints(const Vote &vote)
{
    const bool isWeighty = vote.onModerator ? vote.byModerator && vote.byCrown : vote.byModerator || vote.byCrown;
    if (isWeighty)
        return 10;
    return vote.isPraise ? 1 : 2;
}

inline int maxReputation(int fameLevel)
{
    return 200 + 50 * fameLevel;
}

} // namespace Tariff
