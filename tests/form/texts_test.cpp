// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's fixed texts must carry: our address in the adverts, the date in the credits.
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <string>

namespace yolkanto::testing {
namespace {

TEST(FixedTexts, OurAdvertisingAndCreditLinesCarryAnAddressAndTheDate) {
    TestGame game;
    auto& f = game.f();
    EXPECT_NE(f.advertStrip.Caption.get().find("www."), std::string::npos);
    EXPECT_NE(f.advertColumn.Caption.get().find("www."), std::string::npos);
    EXPECT_NE(f.credits.Caption.get().find("декабрь 2005 года."), std::string::npos);
}

}  // namespace
}  // namespace yolkanto::testing
