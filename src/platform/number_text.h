// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts live in captions as text: how the game reads and writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yolkanto {

// The leading number of a text (optional sign, digits, optional fraction); 0 when the text
// does not begin with one, so reading an amount never fails.
double readNumber(const std::string& text);

// A counter kept in a Tag: the whole text must be a number.
std::optional<double> readStrictNumber(const std::string& text);

// Plain decimal text: "95", "0", "-5"; whole numbers never get a point or an exponent.
std::string writeNumber(double value);

}  // namespace yolkanto
