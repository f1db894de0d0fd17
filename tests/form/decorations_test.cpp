// SPDX-License-Identifier: GPL-3.0-or-later
// The decoration rows against the elements' documentation: every theme, reel style and banner
// has its option and its item in the table of the elements the code names.
#include "form/banner_styles.h"
#include "form/reel_styles.h"
#include "form/themes.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace yolkanto::testing {

namespace {

// The outside names in the documentation table's second column.
std::set<std::string> documentedNames() {
    std::ifstream file(std::string(SOURCE_DIR) + "/docs/elements.md");
    std::set<std::string> names;
    std::string line;
    static const std::regex row(R"(^\| `[^`]+` \| `([^`]+)` \|)");
    for (std::smatch m; std::getline(file, line);)
        if (std::regex_search(line, m, row)) names.insert(m[1]);
    return names;
}

std::vector<const Element*> decorationElements(Form1& f, const auto& rows) {
    std::vector<const Element*> elements;
    for (auto& row : rows) {
        if (row.option) elements.push_back(&(f.*row.option));
        elements.push_back(&(f.*row.item));
    }
    return elements;
}

}  // namespace

TEST(Decorations, TheElementsDocumentationListsEveryRowsOptionAndItem) {
    TestGame game;
    auto& f = game.f();
    auto documented = documentedNames();
    ASSERT_GT(documented.size(), 100u) << "the table of docs/elements.md was not read";
    std::vector<const Element*> all;
    for (auto part : {decorationElements(f, Themes), decorationElements(f, ReelStyles),
                      decorationElements(f, BannerStyles)})
        all.insert(all.end(), part.begin(), part.end());
    for (auto element : all)
        EXPECT_TRUE(documented.count(element->name()))
            << element->name() << " is missing from docs/elements.md";
}

}  // namespace yolkanto::testing
