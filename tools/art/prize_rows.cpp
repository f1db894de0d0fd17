// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the game's prize table, one combination a line, for the picture generator:
//   <symbol number> <reels counted from the left> <prize in rings>
// The prize table picture is drawn from this output so that it cannot drift from the rules.
#include "game/prize_table.h"

#include <cstdio>

int main() {
    for (const yolkanto::PrizeRow& row : yolkanto::PrizeTable) {
        std::printf("%d %d %d\n", static_cast<int>(row.symbol), row.reels, row.prize);
    }
    return 0;
}
