// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario's lines counted: far past what a 32-bit counter holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "script_lines.h"

namespace {

// `count` empty lines, served from one buffer as fast as a reader takes them.
class BlankLines : public std::streambuf {
public:
    explicit BlankLines(std::uint64_t count) : left_(count), buffer_(1 << 16, '\n') {}

protected:
    int_type underflow() override {
        if (left_ == 0) return traits_type::eof();
        auto served = std::min<std::uint64_t>(left_, buffer_.size());
        left_ -= served;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + served);
        return traits_type::to_int_type('\n');
    }

private:
    std::uint64_t left_;
    std::vector<char> buffer_;
};

TEST(ScriptLines, CountsLinesPastTwoToThe31st) {
    constexpr std::uint64_t Lines = (std::uint64_t(1) << 31) + 2;
    BlankLines blank(Lines);
    std::istream in(&blank);
    yolkanto::ScriptLines lines(in);
    std::uint64_t read = 0;
    for (std::string line; lines.next(line);) ++read;
    EXPECT_EQ(read, Lines);
    EXPECT_EQ(lines.number(), Lines);
}

}  // namespace
