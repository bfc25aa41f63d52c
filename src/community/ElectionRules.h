#pragma once

/// The figures of the police election that the client names and the local service enforces.
namespace ElectionRules {

/// In coins.
inline constexpr int nominationPrice = 1000;
inline constexpr int candidateReputation = 100;
inline constexpr int candidateLevel = 4;
inline constexpr int voterReputation = 150;
inline constexpr int voterRecommendations = 20;

} // namespace ElectionRules
