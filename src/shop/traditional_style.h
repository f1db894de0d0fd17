// SPDX-License-Identifier: GPL-3.0-or-later
// The traditional reel style's files: where each lies under the program's folder, and the
// built-in picture the build copies there. The build reads its list of copies from this table.
#pragma once

#include <array>

#include "form/symbols.h"

namespace yolkanto {

inline constexpr const char* TraditionalStyleFolder = "/Data/Normal/00Path89/";

struct StyleFile {
    const char* name;
    const char* builtIn;
};

// In the order of the holders they go to: symbols 0 to 9, then strip frames A and B.
inline constexpr std::array<StyleFile, PictureSetSlots> TraditionalStyleFiles{{
    {"Ring_Ok.gif", "Image0.gif"},
    {"Bar_Ok.gif", "Image1.gif"},
    {"Spin_Ok.gif", "Image2.gif"},
    {"Pompel_Ok.gif", "Image3.gif"},
    {"Lirra_Ok.gif", "Image4.gif"},
    {"Grumbo_Ok.gif", "Image5.gif"},
    {"Velto_Ok.gif", "Image6.gif"},
    {"Zorvo_Ok.gif", "Image7.gif"},
    {"Team_Ok.gif", "Image8.gif"},
    {"Emerald_Ok.gif", "Image9.gif"},
    {"Blur_2.gif", "Blur_A.gif"},
    {"Blur_3.gif", "Blur_B.gif"},
}};

}  // namespace yolkanto
