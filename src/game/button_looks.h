// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons' looks: each one whether the button takes clicks, and the picture it shows.
#pragma once

#include "form/form1.h"

namespace yolkanto {

struct PictureButton {
    Image Form1::*button;
    Image Form1::*available;
    Image Form1::*pressed;  // shown while the press locks the button
    Image Form1::*unavailable;
};

// clang-format off
//                                            button                  available         pressed           unavailable
inline constexpr PictureButton SpinButton    {&Form1::spinButton, &Form1::spinLook, &Form1::spinLookPressed, &Form1::spinLookUnavailable};
inline constexpr PictureButton GambleButton  {&Form1::gambleButton, &Form1::gambleLook, &Form1::gambleLookPressed, &Form1::gambleLookUnavailable};
inline constexpr PictureButton CollectButton {&Form1::collectButton, &Form1::collectLook, &Form1::collectLookPressed, &Form1::collectLookUnavailable};
// clang-format on

enum class Look { Available, Pressed, Unavailable };

inline void show(Form1& f, const PictureButton& b, Look look) {
    auto holder = look == Look::Available ? b.available : look == Look::Pressed ? b.pressed : b.unavailable;
    (f.*b.button).Enabled = look == Look::Available;
    (f.*b.button).Picture = (f.*holder).Picture;
}

}  // namespace yolkanto
