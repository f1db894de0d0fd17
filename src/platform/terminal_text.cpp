// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program as a terminal line may show it.
#include "platform/terminal_text.h"

namespace yolkanto {

namespace {

void appendEscaped(std::string& shown, unsigned char byte) {
    constexpr char Digits[] = "0123456789abcdef";
    shown += "\\x";
    shown += Digits[byte >> 4];
    shown += Digits[byte & 0xF];
}

// U+0080 to U+009F, as UTF-8 writes them: C2 80 to C2 9F.
bool startsC1Control(std::string_view text, size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           (static_cast<unsigned char>(text[at + 1]) & 0xE0) == 0x80;
}

}  // namespace

std::string withControlsEscaped(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            appendEscaped(shown, byte);
        } else if (startsC1Control(text, at)) {
            appendEscaped(shown, byte);
            appendEscaped(shown, static_cast<unsigned char>(text[++at]));
        } else {
            shown += text[at];
        }
    }
    return shown;
}

}  // namespace yolkanto
