// SPDX-License-Identifier: GPL-3.0-or-later
// The three reels' elements, left to right: the result, and the two frames the strip rolls in.
#pragma once

#include <array>

#include "form/form1.h"

namespace yolkanto {

struct Reel {
    Image& result;  // its Tag counts the ticks since the spin began, to stop this reel
    Image& frameA;
    Image& frameB;  // its Tag is the strip phase counter, and reel 1's carries the stop mark
};

inline std::array<Reel, 3> reels(Form1& f) {
    // clang-format off
    return {{{f.reel1Result, f.reel1FrameA,  f.reel1FrameB},
             {f.reel2Result, f.reel2FrameA, f.reel2FrameB},
             {f.reel3Result, f.reel3FrameA, f.reel3FrameB}}};
    // clang-format on
}

}  // namespace yolkanto
