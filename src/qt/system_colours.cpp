// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the screen shows them: fixed colours as they are, system colours from the desktop.
#include "qt/system_colours.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace yolkanto {

namespace {

// One system colour: the palette role that means the same on this desktop, or, where the
// desktop has no such colour (title bars and the desktop itself belong to the window manager),
// a fixed value in the spirit of the classic scheme.
struct SystemEntry {
    int index;
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group = QPalette::Active;
    QRgb fixed = 0;
};

// The system colour numbers as the game's colour values name them.
// clang-format off
constexpr SystemEntry SystemColours[] = {
    {0, {}, QPalette::Active, 0xD4D0C8},                   // scroll bar
    {1, {}, QPalette::Active, 0x3A6EA5},                   // desktop
    {2, {}, QPalette::Active, 0x0A246A},                   // active title bar
    {3, {}, QPalette::Active, 0x808080},                   // inactive title bar
    {4, QPalette::Window},                                 // menu
    {5, QPalette::Base},                                   // window background
    {6, QPalette::Shadow},                                 // window frame
    {7, QPalette::WindowText},                             // menu text
    {8, QPalette::Text},                                   // window text
    {9, {}, QPalette::Active, 0xFFFFFF},                   // active title text
    {10, QPalette::Window},                                // active border
    {11, QPalette::Window},                                // inactive border
    {12, QPalette::Dark},                                  // application workspace
    {13, QPalette::Highlight},                             // highlight
    {14, QPalette::HighlightedText},                       // highlighted text
    {15, QPalette::Button},                                // button face
    {16, QPalette::Dark},                                  // button shadow
    {17, QPalette::Text, QPalette::Disabled},              // greyed text
    {18, QPalette::ButtonText},                            // button text
    {19, {}, QPalette::Active, 0xD4D0C8},                  // inactive title text
    {20, QPalette::Light},                                 // button highlight
    {21, QPalette::Shadow},                                // 3D dark shadow
    {22, QPalette::Midlight},                              // 3D light
    {23, QPalette::ToolTipText},                           // tooltip text
    {24, QPalette::ToolTipBase},                           // tooltip background
    {26, QPalette::Link},                                  // hot-tracked item
    {27, {}, QPalette::Active, 0xA6CAF0},                  // active title gradient
    {28, {}, QPalette::Active, 0xC0C0C0},                  // inactive title gradient
    {29, QPalette::Highlight},                             // menu highlight
    {30, QPalette::Window},                                // menu bar
};
// clang-format on

QColor systemColour(int index) {
    for (auto& entry : SystemColours) {
        if (entry.index != index) continue;
        if (!entry.role) return QColor(entry.fixed);
        return QGuiApplication::palette().color(entry.group, *entry.role);
    }
    // A number the desktop does not know: the face of a button, like an element left uncoloured.
    return QGuiApplication::palette().color(QPalette::Button);
}

}  // namespace

QColor resolve(Colour colour) {
    if (colour.isSystem()) return systemColour(colour.systemIndex());
    return QColor(colour.red(), colour.green(), colour.blue());
}

}  // namespace yolkanto
