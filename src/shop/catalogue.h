// SPDX-License-Identifier: GPL-3.0-or-later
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
    {&Form1::zorvoOption, &Form1::zorvoItem},
    {&Form1::electricOption, &Form1::electricItem},
    {&Form1::shadowOption, &Form1::shadowItem},
    {&Form1::icyOption, &Form1::icyItem},
    {&Form1::superZorvoOption, &Form1::superZorvoItem},
    {&Form1::inscriptionsOption, &Form1::inscriptionsItem},
    {&Form1::advanceOption, &Form1::advanceItem},
    {&Form1::bangOption, &Form1::bangItem},
    {&Form1::superOption, &Form1::superItem},
}};

}  // namespace yolkanto
