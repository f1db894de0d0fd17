// SPDX-License-Identifier: GPL-3.0-or-later
// Where the system keeps a font, as fontconfig knows it.
#pragma once

#include <optional>
#include <string>

namespace yolkanto {

// The file of `family` in `style` ("Regular", "Bold") with the highest version, or nothing when
// no such face is installed. The newest wins because an older package may install a face of the
// same family under the same style, with other metrics (fonts-liberation beside fonts-liberation2).
std::optional<std::string> newestFontFile(const char* family, const char* style);

}  // namespace yolkanto
