// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the screen shows them: fixed colours as they are, system colours from the desktop.
#pragma once

#include <QColor>

#include "platform/colour.h"

namespace yolkanto {

// A system colour is looked up at the moment of painting, so the window follows the desktop's
// colour scheme as it changes.
QColor resolve(Colour colour);

}  // namespace yolkanto
