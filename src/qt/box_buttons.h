// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of the game's message boxes, named in the game's own language.
#pragma once

namespace yolkanto {

// The new-game question tells the player to press "ДА" or "НЕТ": the buttons say just that.
inline constexpr const char* YesButtonText = "Да";
inline constexpr const char* NoButtonText = "Нет";
inline constexpr const char* OkButtonText = "ОК";  // Cyrillic letters, like every other text

}  // namespace yolkanto
