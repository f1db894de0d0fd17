// SPDX-License-Identifier: GPL-3.0-or-later
// What ends a scenario early, and how its messages quote the script.
#include "script_error.h"

namespace yolkanto {

std::string visible(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string shown;
    for (size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (text.substr(at).starts_with(ByteOrderMark)) {
            shown += "\\uFEFF";
            at += ByteOrderMark.size() - 1;
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr char Digits[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += Digits[byte >> 4];
            shown += Digits[byte & 15];
        } else {
            shown += char(byte);
        }
    }
    return shown;
}

std::string shown(const std::string& token) {
    constexpr size_t Longest = 200;
    std::string quoted = "\"";
    size_t characters = 0;
    for (size_t at = 0; at < token.size(); ++at) {
        bool startsACharacter = (static_cast<unsigned char>(token[at]) & 0xC0) != 0x80;
        if (startsACharacter && ++characters > Longest)
            return quoted.append(visible(std::string_view(token).substr(0, at))).append("...\"");
    }
    return quoted.append(visible(token)).append("\"");
}

}  // namespace yolkanto
