// SPDX-License-Identifier: GPL-3.0-or-later
// A text without the blanks around it.
#pragma once

#include <string>
#include <string_view>

namespace yolkanto {

inline std::string trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) + 1 - first));
}

}  // namespace yolkanto
