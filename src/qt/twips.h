// SPDX-License-Identifier: GPL-3.0-or-later
// A rectangle of the layout tables in the window's pixels.
#pragma once

#include <QRect>

#include "platform/twips.h"

namespace yolkanto {

inline QRect toPixels(const Rect& twips) {
    return QRect(toPixels(twips.left), toPixels(twips.top), toPixels(twips.width), toPixels(twips.height));
}

}  // namespace yolkanto
