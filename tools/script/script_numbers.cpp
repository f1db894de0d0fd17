// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers as a script writes them.
#include "script_numbers.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace yolkanto {

std::optional<long long> readWholeNumber(std::string_view word) {
    bool negative = word.starts_with('-');
    if (negative || word.starts_with('+')) word.remove_prefix(1);
    auto point = word.find('.');
    if (point != std::string_view::npos) {
        auto fraction = word.substr(point + 1);
        if (fraction.empty() || fraction.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        word = word.substr(0, point);
    }
    unsigned long long magnitude = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), magnitude);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    constexpr auto Largest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (magnitude > Largest + (negative ? 1 : 0)) return std::nullopt;
    return negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
}

}  // namespace yolkanto
