// SPDX-License-Identifier: GPL-3.0-or-later
// The words the handlers leave in elements' tags to remember a state between events.
#pragma once

namespace yolkanto::tags {

// ImageNewGame: a new game takes a confirmed click, then one more.
inline constexpr const char* Locked = "Locked";      // the next click asks
inline constexpr const char* Unlocked = "Unlocked";  // confirmed: the next click resets
inline constexpr const char* Locked1 = "Locked1";    // just reset: the click that reset locks it

// ImageCommand8 (collect): pressed, it pays out when the button is released.
inline constexpr const char* Pressed = "Pressed";
inline constexpr const char* Enabled = "Enabled";

// ImageCommand1 (spin): locked by the spin guard because the bet cannot be played.
inline constexpr const char* PausedByGuard = "Paused By Timer 8";
inline constexpr const char* NotPaused = "0";

// Reel 1's strip counter from its stop until the spin is judged; the counter runs 0 to 2
// while the strips roll.
inline constexpr const char* StopMark = "99";
inline constexpr double StopMarkValue = 99;

}  // namespace yolkanto::tags
