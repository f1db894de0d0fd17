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
inline constexpr PictureButton SpinButton    {&Form1::ImageCommand1, &Form1::ImageC10, &Form1::ImageC11, &Form1::ImageC1na};
inline constexpr PictureButton GambleButton  {&Form1::ImageCommand7, &Form1::ImageC70, &Form1::ImageC71, &Form1::ImageC7na};
inline constexpr PictureButton CollectButton {&Form1::ImageCommand8, &Form1::ImageC80, &Form1::ImageC81, &Form1::ImageC8na};
// clang-format on

enum class Look { Available, Pressed, Unavailable };

inline void show(Form1& f, const PictureButton& b, Look look) {
    auto holder = look == Look::Available ? b.available : look == Look::Pressed ? b.pressed : b.unavailable;
    (f.*b.button).Enabled = look == Look::Available;
    (f.*b.button).Picture = (f.*holder).Picture;
}

}  // namespace yolkanto
