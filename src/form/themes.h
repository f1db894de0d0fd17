// SPDX-License-Identifier: GPL-3.0-or-later
// The colour themes, one row each: how the shop offers a theme, the label that stands for it once
// owned, the name a screen reader says, and the three colours it paints the window with. The
// layout, the catalogue, the shop's handlers and the reading order all read these rows.
#pragma once

#include <array>

#include "form/decoration.h"

namespace yolkanto {

struct Theme : Decoration {
    Colour background1;  // the window and its frames
    Colour background2;  // the panels' labels, and the theme's own labels
    Colour text;         // the panels' words, and the theme's own labels' words
};

// In the order the shop lists them.
// clang-format off
inline constexpr std::array<Theme, 6> Themes{{
//    option                    item                          name                spoken             onSale                   price    password        background 1               background 2                  text
    {{nullptr,                  &Form1::traditionalThemeItem, "Традиционная",     "Традиционная",    nullptr,                 nullptr, nullptr},       Colour::rgb(0x8080FF),     Colour::rgb(0xC0C0FF),        Colour::rgb(0x0000FF)},
    {{&Form1::zorvoOption,      &Form1::zorvoItem,            "Zorvo (New Year)", "Zorvo, New Year", "Zorvo (1000$)",         "1000",  "yolkin"},      Colour::rgb(0x0000FF),     Colour::rgb(0x0000C0),        Colour::rgb(0xC0C0FF)},
    {{&Form1::electricOption,   &Form1::electricItem,         "Электрическая",    "Электрическая",   "Электрическая (1500$)", "1500",  "elektrika"},   Colour::rgb(0xC000C0),     Colour::rgb(0x800080),        Colour::rgb(0xFFFF00)},
    {{&Form1::shadowOption,     &Form1::shadowItem,           "Shadow",           "Shadow",          "Shadow (2500$)",        "2500",  "sumrak"},      Colour::rgb(0xC00000),     Colour::rgb(0x400000),        Colour::rgb(0xFF0000)},
    {{&Form1::icyOption,        &Form1::icyItem,              "Ледяная",          "Ледяная",         "Ледяная (5000$)",       "5000",  "moroznyiles"}, SystemColour::Desktop,     SystemColour::Highlight,      SystemColour::InactiveTitleText},
    {{&Form1::superZorvoOption, &Form1::superZorvoItem,       "Super Zorvo",      "Super Zorvo",     "Super Zorvo (10000$)",  "10000", "krasnyishar"}, Colour::rgb(0xFFFF80),     Colour::rgb(0xFFFFC0),        Colour::rgb(0x808000)},
}};
// clang-format on

inline constexpr const Theme& TraditionalTheme = Themes[0];
inline constexpr const Theme& ZorvoTheme = Themes[1];
inline constexpr const Theme& ElectricTheme = Themes[2];
inline constexpr const Theme& ShadowTheme = Themes[3];
inline constexpr const Theme& IcyTheme = Themes[4];
inline constexpr const Theme& SuperZorvoTheme = Themes[5];

}  // namespace yolkanto
