// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a scenario as editors on any system write them: with or without a UTF-8
// byte-order mark at the start, each ended by LF, CR LF or CR alone, and each of a bounded
// length, so that a file without line ends (or /dev/zero) is refused in constant memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

namespace yolkanto {

class ScriptLines {
public:
    // A mebibyte: far more than any command needs, even one with a long text.
    static constexpr std::size_t LongestLine = std::size_t(1) << 20;

    explicit ScriptLines(std::istream& in) : in_(*in.rdbuf()) {}

    // The next line without its ending; false at the end of the script. A line longer than
    // LongestLine is a ScriptError, and number() is then that line's own number.
    bool next(std::string& line);

    // The number of the line read last, counted from 1; 0 before the first.
    std::uint64_t number() const { return number_; }

private:
    void takeByteOrderMark(std::string& line);

    std::streambuf& in_;
    std::uint64_t number_ = 0;
};

}  // namespace yolkanto
