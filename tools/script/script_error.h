// SPDX-License-Identifier: GPL-3.0-or-later
// What ends a scenario early: the script itself is wrong, and the message says where and why.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace yolkanto {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Text with the bytes a terminal would not show, or would act on, written out: a control
// character as \xNN, a byte-order mark as \uFEFF.
std::string visible(std::string_view text);

// A token of the script as an error message quotes it, visible: one wrong token of a megabyte must
// not flood the terminal, so at most its first 200 characters are shown.
std::string shown(const std::string& token);

}  // namespace yolkanto
