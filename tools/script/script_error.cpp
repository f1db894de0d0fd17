// SPDX-License-Identifier: GPL-3.0-or-later
// What ends a scenario early, and how its messages quote the script.
#include "script_error.h"

namespace yolkanto {

std::string shown(const std::string& token) {
    constexpr size_t Longest = 200;
    std::string quoted = "\"";
    size_t characters = 0;
    for (size_t at = 0; at < token.size(); ++at) {
        bool startsACharacter = (static_cast<unsigned char>(token[at]) & 0xC0) != 0x80;
        if (startsACharacter && ++characters > Longest) return quoted.append(token, 0, at).append("...\"");
    }
    return quoted.append(token).append("\"");
}

}  // namespace yolkanto
