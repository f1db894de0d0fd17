// SPDX-License-Identifier: GPL-3.0-or-later
// What the shop sells: each decoration's price option and the label that stands for it once
// owned, gathered from the rows of the themes, the reel styles and the banner styles, so that a
// new row is on sale without another word here.
#pragma once

#include <array>
#include <cstddef>

#include "form/banner_styles.h"
#include "form/reel_styles.h"
#include "form/themes.h"

namespace yolkanto {

struct CatalogueEntry {
    OptionButton Form1::*option;  // on sale: its Tag is the price
    Label Form1::*item;           // owned: its Tag is the password
};

namespace catalogue {

// A row on sale needs all of its pieces: a row missing one does not compile.
constexpr bool complete(const auto& rows) {
    for (auto& row : rows) {
        if (!row.item || !row.name || !row.spoken) return false;
        bool sold = row.option || row.onSale || row.price || row.password;
        bool whole = row.option && row.onSale && row.price && row.password;
        if (sold && !whole) return false;
    }
    return true;
}

constexpr std::size_t onSale(const auto& rows) {
    std::size_t n = 0;
    for (auto& row : rows) n += row.option != nullptr;
    return n;
}

static_assert(complete(Themes) && complete(ReelStyles) && complete(BannerStyles));

}  // namespace catalogue

inline constexpr std::size_t CatalogueSize =
    catalogue::onSale(Themes) + catalogue::onSale(ReelStyles) + catalogue::onSale(BannerStyles);

// In the order the panel lists them: the themes, the reel styles, the banners.
inline constexpr auto Catalogue = [] {
    std::array<CatalogueEntry, CatalogueSize> entries{};
    std::size_t n = 0;
    auto add = [&](const auto& rows) {
        for (auto& row : rows)
            if (row.option) entries[n++] = {row.option, row.item};
    };
    add(Themes);
    add(ReelStyles);
    add(BannerStyles);
    return entries;
}();

}  // namespace yolkanto
