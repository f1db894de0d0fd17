// SPDX-License-Identifier: GPL-3.0-or-later
// The win-banner styles, one row each: how the shop offers a banner, the label that stands for it
// once owned, the name a screen reader says, and the picture that blinks over the reels while a
// prize is counted. The layout, the catalogue, the shop's handlers and the reading order all read
// these rows.
#pragma once

#include <array>

#include "form/decoration.h"

namespace yolkanto {

struct BannerStyle : Decoration {
    Image Form1::*banner;  // its picture
};

// In the order the shop lists them.
// clang-format off
inline constexpr std::array<BannerStyle, 3> BannerStyles{{
//    option                item               name      spoken    onSale            price    password         banner
    {{nullptr,              &Form1::coolItem,  "Cool!",  "Cool!",  nullptr,          nullptr, nullptr},        &Form1::coolBanner},
    {{&Form1::bangOption,   &Form1::bangItem,  "Bang!",  "Bang!",  "Bang! (2500$)",  "2500", "fejerverkbang"}, &Form1::bangBanner},
    {{&Form1::superOption,  &Form1::superItem, "Super!", "Super!", "Super! (5000$)", "5000", "siyayushi"},     &Form1::superBanner},
}};
// clang-format on

inline constexpr const BannerStyle& CoolBanner = BannerStyles[0];
inline constexpr const BannerStyle& BangBanner = BannerStyles[1];
inline constexpr const BannerStyle& SuperBanner = BannerStyles[2];

}  // namespace yolkanto
