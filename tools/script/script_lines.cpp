// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a scenario, read a character at a time straight from the stream's buffer.
#include "script_lines.h"

#include <string_view>

#include "script_error.h"

namespace yolkanto {

namespace {

constexpr auto End = std::char_traits<char>::eof();
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool ScriptLines::next(std::string& line) {
    line.clear();
    if (number_ == 0) takeByteOrderMark(line);
    int c = in_.sbumpc();
    if (c == End && line.empty()) return false;
    ++number_;
    for (; c != End && c != '\n' && c != '\r'; c = in_.sbumpc()) {
        if (line.size() == LongestLine)
            throw ScriptError("the line is longer than " + std::to_string(LongestLine) + " bytes");
        line += char(c);
    }
    if (c == '\r' && in_.sgetc() == '\n') in_.sbumpc();
    return true;
}

// The mark's bytes are taken one by one while they match; those of a mark cut short stay at
// the start of the first line, so nothing is ever put back.
void ScriptLines::takeByteOrderMark(std::string& line) {
    for (char expected : ByteOrderMark) {
        if (in_.sgetc() != std::char_traits<char>::to_int_type(expected)) return;
        line += char(in_.sbumpc());
    }
    line.clear();
}

}  // namespace yolkanto
