// SPDX-License-Identifier: GPL-3.0-or-later
// The reel styles, one row each: how the shop offers a style, the label that stands for it once
// owned, the name a screen reader says, and where its pictures wait. The layout, the catalogue,
// the shop's handlers and the reading order all read these rows.
#pragma once

#include <array>

#include "form/decoration.h"

namespace yolkanto {

struct ReelStyle : Decoration {
    // The hidden holders of its twelve pictures; the traditional style reads files instead.
    std::array<Image, PictureSetSlots> Form1::*pictures;
    bool marksWinRow;  // a frame around the win row instead of the line across it
};

// In the order the shop lists them.
// clang-format off
inline constexpr std::array<ReelStyle, 3> ReelStyles{{
//    option                      item                      name               spoken             onSale                       price     password         pictures                   marks win row
    {{nullptr,                    &Form1::traditionalItem,  "Традиционный",    "Традиционный",    nullptr,                     nullptr,  nullptr},        nullptr,                   false},
    {{&Form1::inscriptionsOption, &Form1::inscriptionsItem, "Надписи",         "Надписи",         "Надписи (50000$)",          "50000",  "nadpis"},       &Form1::inscriptionStyle,  true},
    {{&Form1::advanceOption,      &Form1::advanceItem,      "Zorvo Advance 2", "Zorvo Advance 2", "Zorvo Advance 2 (100000$)", "100000", "zorvoadvance"}, &Form1::advanceStyle,      false},
}};
// clang-format on

inline constexpr const ReelStyle& TraditionalReels = ReelStyles[0];
inline constexpr const ReelStyle& InscriptionsReels = ReelStyles[1];
inline constexpr const ReelStyle& AdvanceReels = ReelStyles[2];

}  // namespace yolkanto
