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
    return {{{f.ImageNumber1, f.ImageRotate1,  f.ImageRotate2},
             {f.ImageNumber2, f.ImageRotate21, f.ImageRotate22},
             {f.ImageNumber3, f.ImageRotate31, f.ImageRotate32}}};
    // clang-format on
}

}  // namespace yolkanto
