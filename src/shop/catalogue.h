// What the shop sells: each decoration's price option and the label that stands for it once owned.
#pragma once

#include <array>

#include "form/form1.h"

namespace yolkanto {

struct CatalogueEntry {
    OptionButton Form1::*option;  // on sale: its Tag is the price
    Label Form1::*item;           // owned: its Tag is the password
};

// In the order the panel lists them.
inline constexpr std::array<CatalogueEntry, 9> Catalogue{{
    {&Form1::OptionTheme1, &Form1::LabelTheme1},
    {&Form1::OptionTheme2, &Form1::LabelTheme2},
    {&Form1::OptionTheme3, &Form1::LabelTheme3},
    {&Form1::OptionTheme4, &Form1::LabelTheme4},
    {&Form1::OptionTheme5, &Form1::LabelTheme5},
    {&Form1::OptionBar1, &Form1::LabelBar1},
    {&Form1::OptionBar2, &Form1::LabelBar2},
    {&Form1::OptionBlink2, &Form1::LabelBlink2},
    {&Form1::OptionBlink3, &Form1::LabelBlink3},
}};

}  // namespace yolkanto
