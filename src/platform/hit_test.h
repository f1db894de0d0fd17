// SPDX-License-Identifier: GPL-3.0-or-later
// Which element a click at a point of the window reaches.
#pragma once

#include "platform/element.h"

namespace yolkanto {

// The topmost element at (x, y), in window twips: hidden elements and everything inside a
// hidden frame are passed over, lines and shapes take no clicks, frames and the window clip
// what they hold. A disabled element is returned all the same: it swallows the click.
Element* hitTest(Element& window, int x, int y, int clientWidth, int clientHeight);

}  // namespace yolkanto
