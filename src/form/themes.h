// SPDX-License-Identifier: GPL-3.0-or-later
// The colour themes, one row each: how the shop offers a theme, the label that stands for it once
// owned, and the three colours it paints the window with.
#pragma once

#include <array>

#include "form/form1.h"

namespace yolkanto {

struct Theme {
    OptionButton Form1::*option;  // on sale; the traditional theme is never sold
    Label Form1::*item;           // owned: a click puts the theme in force
    const char* name;             // the item's caption
    const char* onSale;           // the option's caption, with the price
    const char* price;            // the option's Tag
    const char* password;         // the item's Tag
    Colour background1;           // the window and its frames
    Colour background2;           // the panels' labels, and the theme's own labels
    Colour text;                  // the panels' words, and the theme's own labels' words
};

// clang-format off
//                        option                    item                          name                onSale                   price    password       background 1                background 2                  text
inline constexpr Theme TraditionalTheme {nullptr,                   &Form1::traditionalThemeItem, "Традиционная",     nullptr,                 nullptr, nullptr,       Colour::rgb(0x8080FF),     Colour::rgb(0xC0C0FF),        Colour::rgb(0x0000FF)};
inline constexpr Theme ZorvoTheme       {&Form1::zorvoOption,      &Form1::zorvoItem,            "Zorvo (New Year)", "Zorvo (1000$)",         "1000",  "yolkin",      Colour::rgb(0x0000FF),     Colour::rgb(0x0000C0),        Colour::rgb(0xC0C0FF)};
inline constexpr Theme ElectricTheme    {&Form1::electricOption,   &Form1::electricItem,         "Электрическая",    "Электрическая (1500$)", "1500",  "elektrika",   Colour::rgb(0xC000C0),     Colour::rgb(0x800080),        Colour::rgb(0xFFFF00)};
inline constexpr Theme ShadowTheme      {&Form1::shadowOption,     &Form1::shadowItem,           "Shadow",           "Shadow (2500$)",        "2500",  "sumrak",      Colour::rgb(0xC00000),     Colour::rgb(0x400000),        Colour::rgb(0xFF0000)};
inline constexpr Theme IcyTheme         {&Form1::icyOption,        &Form1::icyItem,              "Ледяная",          "Ледяная (5000$)",       "5000",  "moroznyiles", SystemColour::Desktop,     SystemColour::Highlight,      SystemColour::InactiveTitleText};
inline constexpr Theme SuperZorvoTheme  {&Form1::superZorvoOption, &Form1::superZorvoItem,       "Super Zorvo",      "Super Zorvo (10000$)",  "10000", "krasnyishar", Colour::rgb(0xFFFF80),     Colour::rgb(0xFFFFC0),        Colour::rgb(0x808000)};
// clang-format on

// In the order the shop lists them.
inline constexpr std::array<const Theme*, 6> Themes{&TraditionalTheme, &ZorvoTheme, &ElectricTheme,
                                                    &ShadowTheme,      &IcyTheme,   &SuperZorvoTheme};

}  // namespace yolkanto
