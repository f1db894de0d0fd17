// SPDX-License-Identifier: GPL-3.0-or-later
// A number said with its unit in the form Russian counts with: "1 доллар", "2 кольца", "5 колец".
#include "machine/counts.h"

#include <cmath>

#include "platform/number_text.h"

namespace yolkanto {

// The last two digits choose: 11 to 14 take the "many" form whatever their last digit.
std::string countText(double number, const spoken::Unit& unit) {
    auto whole = static_cast<long long>(std::fabs(number));
    long long lastTwo = whole % 100, last = whole % 10;
    const char* form = (lastTwo >= 11 && lastTwo <= 14) ? unit.many
                       : last == 1                      ? unit.one
                       : (last >= 2 && last <= 4)       ? unit.few
                                                        : unit.many;
    return writeNumber(number) + form;
}

}  // namespace yolkanto
