// SPDX-License-Identifier: GPL-3.0-or-later
// The gamble is offered only while doubling keeps the stake an exact whole number.
#pragma once

#include "form/form1.h"

namespace yolkanto {

// Makes the gamble button available with its normal look, or unavailable when a doubled
// stake would pass the largest exact amount.
void offerGambleWithinLimit(Form1& f);

}  // namespace yolkanto
