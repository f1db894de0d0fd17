// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the window stores them: red in the low byte, the high bit naming a system colour.
#pragma once

#include <cstdint>
#include <string>

namespace yolkanto {

class Colour {
public:
    constexpr Colour() = default;
    static constexpr Colour rgb(std::uint32_t hexRrggbb) {
        return Colour((hexRrggbb >> 16 & 0xFF) | (hexRrggbb & 0xFF00) | (hexRrggbb & 0xFF) << 16);
    }
    static constexpr Colour system(int index) { return Colour(SystemBit | std::uint32_t(index)); }
    static constexpr Colour fromValue(std::uint32_t value) { return Colour(value); }

    constexpr std::uint32_t value() const { return value_; }
    constexpr bool isSystem() const { return value_ & SystemBit; }
    constexpr int systemIndex() const { return int(value_ & ~SystemBit); }
    constexpr int red() const { return value_ & 0xFF; }
    constexpr int green() const { return value_ >> 8 & 0xFF; }
    constexpr int blue() const { return value_ >> 16 & 0xFF; }

    // "#RRGGBB", or "system:N" for a system colour.
    std::string text() const;

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    static constexpr std::uint32_t SystemBit = 0x80000000u;
    constexpr explicit Colour(std::uint32_t value) : value_(value) {}
    std::uint32_t value_ = 0;
};

// The system colours the window uses, by their platform numbers.
namespace SystemColour {
inline constexpr Colour Desktop = Colour::system(1);
inline constexpr Colour ActiveTitle = Colour::system(2);
inline constexpr Colour WindowBack = Colour::system(5);
inline constexpr Colour WindowText = Colour::system(8);
inline constexpr Colour Highlight = Colour::system(13);
inline constexpr Colour ButtonFace = Colour::system(15);
inline constexpr Colour ButtonText = Colour::system(18);
inline constexpr Colour InactiveTitleText = Colour::system(19);
}  // namespace SystemColour

}  // namespace yolkanto
