// SPDX-License-Identifier: GPL-3.0-or-later
// Which element a click at a point of the window reaches.
#include "platform/hit_test.h"

namespace yolkanto {

namespace {

bool takesClicks(const Element& e) {
    return e.Visible && e.kind() != Kind::Line && e.kind() != Kind::Shape && e.kind() != Kind::Timer;
}

// (x, y) relative to the container's top-left corner.
Element* topmostIn(Element& container, int x, int y) {
    for (auto child : container.children()) {
        if (!takesClicks(*child) || !child->rect.contains(x, y)) continue;
        if (child->kind() != Kind::Frame) return child;
        auto inner = topmostIn(*child, x - child->rect.left, y - child->rect.top);
        return inner ? inner : child;
    }
    return nullptr;
}

}  // namespace

Element* hitTest(Element& window, int x, int y, int clientWidth, int clientHeight) {
    if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight) return nullptr;
    return topmostIn(window, x, y);
}

}  // namespace yolkanto
