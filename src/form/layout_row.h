// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a layout table: an element's place, looks and state when the window opens.
#pragma once

#include <optional>
#include <span>

#include "form/banner_styles.h"
#include "form/reel_styles.h"
#include "form/themes.h"
#include "platform/element.h"

namespace yolkanto::layout {

// The window opens in the traditional theme's colours.
inline constexpr Colour B1 = TraditionalTheme.background1;
inline constexpr Colour B2 = TraditionalTheme.background2;
inline constexpr Colour T = TraditionalTheme.text;

inline constexpr Font WindowFont{};
inline constexpr Font Bold{Face::MsSansSerif, 8.25, true};

struct Row {
    const char* name;
    Rect rect;  // for a line: X1, Y1, X2, Y2
    std::optional<Colour> back, fore;
    std::optional<Font> font;
    Align align = Align::Left;
    bool shown = true;
    bool enabled = true;
    const char* caption = nullptr;
    const char* tag = nullptr;
    const char* picture = nullptr;  // the built-in picture file it starts with
    bool stretch = false;
    Pointer pointer = Pointer::Standard;
    int widthPixels = 1;
    bool isLine = false;

    // clang-format off
    constexpr Row hidden() const { Row r = *this; r.shown = false; return r; }
    constexpr Row visible() const { Row r = *this; r.shown = true; return r; }
    constexpr Row disabled() const { Row r = *this; r.enabled = false; return r; }
    constexpr Row colours(Colour b, Colour f) const { Row r = *this; r.back = b; r.fore = f; return r; }
    constexpr Row backColour(Colour b) const { Row r = *this; r.back = b; return r; }
    constexpr Row textColour(Colour f) const { Row r = *this; r.fore = f; return r; }
    constexpr Row withFont(Font f) const { Row r = *this; r.font = f; return r; }
    constexpr Row centred() const { Row r = *this; r.align = Align::Centre; return r; }
    constexpr Row says(const char* text) const { Row r = *this; r.caption = text; return r; }
    constexpr Row tagged(const char* text) const { Row r = *this; r.tag = text; return r; }
    constexpr Row shows(const char* file) const { Row r = *this; r.picture = file; return r; }
    constexpr Row stretched() const { Row r = *this; r.stretch = true; return r; }
    constexpr Row buttonPointer() const { Row r = *this; r.pointer = Pointer::Button; return r; }
    constexpr Row pixelsWide(int px) const { Row r = *this; r.widthPixels = px; return r; }
    // A decoration's option and item take their words from its row; a theme's wear its colours.
    constexpr Row onSale(const Decoration& d) const { return says(d.onSale).tagged(d.price); }
    constexpr Row owned(const Decoration& d) const { Row r = says(d.name); r.tag = d.password; return r; }
    constexpr Row onSale(const Theme& t) const { return colours(t.background2, t.text).onSale(static_cast<const Decoration&>(t)); }
    constexpr Row owned(const Theme& t) const { return colours(t.background2, t.text).owned(static_cast<const Decoration&>(t)); }
    // clang-format on
};

// An element with a rectangle: Left, Top, Width, Height in twips.
constexpr Row at(const char* name, int left, int top, int width, int height) {
    Row row{};
    row.name = name;
    row.rect = {left, top, width, height};
    return row;
}

// A line from (x1, y1) to (x2, y2).
constexpr Row line(const char* name, int x1, int y1, int x2, int y2) {
    Row row = at(name, x1, y1, x2, y2);
    row.isLine = true;
    return row;
}

constexpr Row timer(const char* name) { return at(name, 0, 0, 0, 0); }

// The elements of one container, front to back.
struct Table {
    const char* container;
    std::span<const Row> rows;
};

std::span<const Table> tables();

}  // namespace yolkanto::layout
