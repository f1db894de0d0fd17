// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit of the layout tables, to the window's pixels at 96 dots per inch.
#pragma once

#include <QRect>

#include "platform/element.h"

namespace yolkanto {

int toPixels(int twips);
QRect toPixels(const Rect& twips);

}  // namespace yolkanto
