// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the window stores them: red in the low byte, the high bit naming a system colour.
#include "platform/colour.h"

#include <cstdio>

namespace yolkanto {

std::string Colour::text() const {
    char buffer[24];
    if (isSystem())
        std::snprintf(buffer, sizeof buffer, "system:%d", systemIndex());
    else
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", red(), green(), blue());
    return buffer;
}

}  // namespace yolkanto
