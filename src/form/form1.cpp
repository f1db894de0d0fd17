// SPDX-License-Identifier: GPL-3.0-or-later
// Form1: the game's one window and every element on it, each under its own name.
#include "form/form1.h"

#include <stdexcept>

#include "form/layout_row.h"
#include "form/texts.h"

namespace yolkanto {

namespace {

// Reads the element's container, so it is only called after placeIn.
bool isPlacedDirectlyOnWindow(const Element& e) {
    auto kind = e.kind();
    return e.container()->kind() == Kind::Window &&
           (kind == Kind::Label || kind == Kind::Image || kind == Kind::Line || kind == Kind::Shape);
}

template <class E>
void setColours(E& e, const layout::Row& row) {
    if (row.back) e.BackColor.setInitial(*row.back);
    if (row.fore) e.ForeColor.setInitial(*row.fore);
}

void apply(Element& e, const layout::Row& row, Platform& platform) {
    e.rect = row.rect;
    e.Visible.setInitial(row.shown);
    e.Enabled.setInitial(row.enabled);
    if (row.tag) e.Tag.setInitial(row.tag);
    // Only a standard pointer is replaced: labels, images, lines and shapes lying directly on the
    // window take the window's pointer, while other pointers stand as the row gives them.
    e.pointer =
        row.pointer == Pointer::Standard && isPlacedDirectlyOnWindow(e) ? Pointer::Window : row.pointer;
    // A row with no caption gives the element an empty one.
    const char* caption = row.caption ? row.caption : "";
    switch (e.kind()) {
    case Kind::Label: {
        auto& label = static_cast<Label&>(e);
        label.Caption.setInitial(caption);
        setColours(label, row);
        if (row.font) label.font = *row.font;
        label.align = row.align;
        break;
    }
    case Kind::Image: {
        auto& image = static_cast<Image&>(e);
        image.stretch = row.stretch;
        if (row.picture)
            image.Picture.setInitial(makePicture(e.name(), platform.decoder.decodeBuiltIn(row.picture)));
        break;
    }
    case Kind::Frame: {
        auto& frame = static_cast<Frame&>(e);
        frame.Caption.setInitial(caption);
        setColours(frame, row);
        break;
    }
    case Kind::Option: {
        auto& option = static_cast<OptionButton&>(e);
        option.Caption.setInitial(caption);
        setColours(option, row);
        break;
    }
    case Kind::Command: {
        auto& command = static_cast<CommandButton&>(e);
        command.Caption.setInitial(caption);
        if (row.font) command.font = *row.font;
        break;
    }
    case Kind::TextBox: static_cast<TextBox&>(e).Text.setInitial(caption); break;
    case Kind::Line: {
        auto& line = static_cast<Line&>(e);
        // A line row's rectangle holds its two endpoints: Line16's (4320, 3720, 10200, 3720) runs
        // from x 4320 to x 10200 at y 3720, and the rect itself is then emptied.
        line.x1 = row.rect.left, line.y1 = row.rect.top, line.x2 = row.rect.width, line.y2 = row.rect.height;
        line.widthPixels = row.widthPixels;
        line.rect = {};
        if (row.fore) line.BorderColor.setInitial(*row.fore);
        break;
    }
    case Kind::Shape: static_cast<Shape&>(e).widthPixels = row.widthPixels; break;
    // A timer's interval and start come with its handlers, in the game's timer table.
    case Kind::Timer:
    case Kind::Window: break;
    }
}

}  // namespace

// The window is its own Window base, named Form1, filling the client area from the origin.
Form1::Form1(Platform& services) : Window(*this, "Form1"), platform(services) {
    Caption.setInitial(texts::WindowCaption);
    BackColor.setInitial(layout::B1);
    Picture.setInitial(makePicture("Form1", platform.decoder.decodeBuiltIn("ImageBang.gif")));
    pointer = Pointer::Window;
    rect = {0, 0, ClientWidth, ClientHeight};

    // Each row must name a member not yet placed; only line rows may name something absent, which
    // is made here as a decoration. A missing element, or one placed twice, throws logic_error.
    for (auto& table : layout::tables()) {
        Element* container = find(table.container);
        if (!container) throw std::logic_error(std::string("no container ") + table.container);
        for (auto& row : table.rows) {
            Element* e = find(row.name);
            // A deque keeps earlier lines in place as it grows, so lines already placed are never
            // moved.
            if (!e && row.isLine) e = &decorations_.emplace_back(*this, row.name);
            if (!e || e->container()) throw std::logic_error(std::string("misplaced ") + row.name);
            e->placeIn(*container);
            apply(*e, row, platform);
        }
    }
    // Every member but the window itself must have been placed by some row.
    for (auto e : elements())
        if (e != this && !e->container()) throw std::logic_error("no place for " + e->name());

    // Taken after the layout has given every holder its picture, so these are the traditional
    // style's symbols and blur frames.
    for (int k = 0; k < SymbolCount; ++k) ownTraditional_[k] = symbols[k].Picture;
    ownTraditional_[StripFrameA] = styleFrameA.Picture;
    ownTraditional_[StripFrameB] = styleFrameB.Picture;
}

}  // namespace yolkanto
