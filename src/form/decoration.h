// SPDX-License-Identifier: GPL-3.0-or-later
// What every decoration the shop sells has, whatever its kind: the option that offers it, the
// label that stands for it once owned, its words, its price and its password. A colour theme, a
// reel style and a win-banner style are each a row of this and of what its kind adds.
#pragma once

#include "form/form1.h"

namespace yolkanto {

struct Decoration {
    OptionButton Form1::*option;  // on sale; the kind's first row is never sold
    Label Form1::*item;           // owned: a click puts the decoration in force
    const char* name;             // the item's caption
    const char* spoken;           // what a screen reader calls the option and the item
    const char* onSale;           // the option's caption, with the price
    const char* price;            // the option's Tag
    const char* password;         // the item's Tag
};

}  // namespace yolkanto
