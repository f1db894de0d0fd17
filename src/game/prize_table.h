// SPDX-License-Identifier: GPL-3.0-or-later
// The prize table: every winning combination, in the order the evaluation tries them.
#pragma once

#include <array>

#include "form/symbols.h"

namespace yolkanto {

enum Symbol : int { Ring, Bar, Spin, Pompel, Lirra, Grumbo, Velto, Zorvo, Team, Emerald };

// A row pays when the first `reels` reels, counted from the left, all show `symbol`.
struct PrizeRow {
    Symbol symbol;
    int reels;
    int prize;  // rings
};

inline constexpr std::array<PrizeRow, 14> PrizeTable{{
    {Ring, 3, 100},
    {Bar, 3, 250},
    {Spin, 3, 500},
    {Pompel, 3, 1000},
    {Lirra, 3, 2000},
    {Grumbo, 3, 3000},
    {Velto, 3, 4000},
    {Zorvo, 3, 5000},
    {Team, 3, 7500},
    {Emerald, 3, 10000},
    {Zorvo, 2, 50},
    {Ring, 2, 30},
    {Zorvo, 1, 25},
    {Ring, 1, 15},
}};

}  // namespace yolkanto
