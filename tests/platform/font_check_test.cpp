// SPDX-License-Identifier: GPL-3.0-or-later
// The font check: the faces the window draws with pass whole, and none passes cut short.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/font_check.h"

namespace yolkanto::testing {
namespace {

// A missing or unreadable file yields an empty string, which the size check in the test then
// rejects.
std::string contents(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A whole face passes when given its head and full size. Every prefix, down to zero bytes and up
// to one byte short, is reported as cut short.
TEST(FontCheck, AFaceCutShortAnywhereIsNamedAndAWholeOnePasses) {
    for (auto file : {"/usr/share/fonts/truetype/paratype/PTS55F.ttf",
                      "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}) {
        auto whole = contents(file);
        ASSERT_GT(whole.size(), 10'000u) << file;
        EXPECT_EQ(fontProblem(std::string_view(whole).substr(0, fontHeadSize(whole)), whole.size()),
                  std::nullopt)
            << file;
        for (std::size_t kept :
             {std::size_t(0), std::size_t(11), std::size_t(40), whole.size() / 2, whole.size() - 1})
            EXPECT_EQ(fontProblem(std::string_view(whole).substr(0, kept), kept), "is cut short")
                << file << " cut to " << kept;
    }
}

}  // namespace
}  // namespace yolkanto::testing
