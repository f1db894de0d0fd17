// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers as a script writes them, read exactly: never through a floating-point value,
// which cannot tell 9007199254740992 from 9007199254740993.
#pragma once

#include <optional>
#include <string_view>

namespace yolkanto {

// An optional sign, digits, and perhaps a point followed by zeros ("1500", "-5", "+7",
// "250.0"); nothing for any other word, or for a number beyond the range of long long.
std::optional<long long> readWholeNumber(std::string_view word);

}  // namespace yolkanto
