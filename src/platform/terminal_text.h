// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program as a terminal line may show it.
#pragma once

#include <string>
#include <string_view>

namespace yolkanto {

// `text` (a folder's name, say) with its control characters written as \xNN: a newline, an
// escape sequence or a C1 control in a name could otherwise start a forged line, move the
// cursor or recolour the terminal. A backslash is written \\ so that no name can pass for an
// escaped one. Every other byte stays as it is, whatever its encoding.
std::string withControlsEscaped(std::string_view text);

}  // namespace yolkanto
