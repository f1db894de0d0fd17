// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures are immutable shared objects; two elements show the same picture when they share one.
#pragma once

#include <memory>
#include <string>

namespace yolkanto {

// Decoded pixels. Only the real window knows what is inside; the rules never look.
class PicturePixels {
public:
    virtual ~PicturePixels() = default;
};

struct PictureObject {
    std::string name;  // the element that held it at start ("ImageC10"), or "Ring_Ok.gif#2"
    std::shared_ptr<const PicturePixels> pixels;
};

using Picture = std::shared_ptr<const PictureObject>;

inline Picture makePicture(std::string name, std::shared_ptr<const PicturePixels> pixels) {
    return std::make_shared<const PictureObject>(PictureObject{std::move(name), std::move(pixels)});
}

}  // namespace yolkanto
