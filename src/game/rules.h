// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers the rules share: the bet's limits and the largest stake a gamble may double.
#pragma once

namespace yolkanto {

inline constexpr double BetStep = 5;
inline constexpr double MinimumBet = 5;

// Up to 2^53 every whole number is exact in a double, so a stake doubled past it could no
// longer be counted out one ring at a time.
inline constexpr double LargestStake = 9007199254740992.0;

}  // namespace yolkanto
