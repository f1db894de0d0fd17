// SPDX-License-Identifier: GPL-3.0-or-later
// A number said with its unit in the form Russian counts with: "1 доллар", "2 кольца", "5 колец".
#pragma once

#include <string>

#include "form/spoken.h"

namespace yolkanto {

std::string countText(double number, const spoken::Unit& unit);
inline std::string ringsText(double rings) { return countText(rings, spoken::Rings); }
inline std::string dollarsText(double dollars) { return countText(dollars, spoken::Dollars); }

}  // namespace yolkanto
