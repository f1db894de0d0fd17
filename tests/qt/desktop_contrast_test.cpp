// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the desktop's settings, as its settings portal files them, ask for high contrast.
#include <QDBusVariant>

#include <gtest/gtest.h>

#include "qt/desktop_contrast.h"

namespace yolkanto {
namespace {

// One row of the table: a group and key as the portal files them, the value read for it, and the
// answer expected for that row.
struct Setting {
    const char* group;
    const char* key;
    // A QVariant, so that rows can hold a bool, a string, an unsigned number or a wrapped variant.
    QVariant value;
    bool asks;
};

TEST(DesktopContrast, GnomeKdeAndThePortalsOwnWordAskForHighContrast) {
    // The same key counts only under its own group: "high-contrast" under
    // org.gnome.desktop.interface gives false. Under org.freedesktop.appearance, "contrast" counts
    // and "color-scheme" with the same value 1 does not.
    const Setting settings[] = {
        {"org.gnome.desktop.a11y.interface", "high-contrast", true, true},
        {"org.gnome.desktop.a11y.interface", "high-contrast", false, false},
        // Older portals wrap each value in one variant more.
        {"org.gnome.desktop.a11y.interface", "high-contrast", QVariant::fromValue(QDBusVariant(true)), true},
        {"org.gnome.desktop.interface", "gtk-theme", QString("HighContrastInverse"), true},
        {"org.gnome.desktop.interface", "gtk-theme", QString("Adwaita"), false},
        {"org.kde.kdeglobals.General", "ColorScheme", QString("BreezeHighContrast"), true},
        {"org.kde.kdeglobals.General", "ColorScheme", QString("Breeze High Contrast"), true},
        {"org.kde.kdeglobals.General", "ColorScheme", QString("BreezeDark"), false},
        {"org.freedesktop.appearance", "contrast", 1u, true},
        {"org.freedesktop.appearance", "contrast", 0u, false},
        {"org.freedesktop.appearance", "color-scheme", 1u, false},
        {"org.gnome.desktop.interface", "high-contrast", true, false},
    };
    // EXPECT rather than ASSERT, so every row is checked even after one fails. The streamed group,
    // key and value name the failing row.
    for (auto& s : settings)
        EXPECT_EQ(DesktopContrast::asksForHighContrast(s.group, s.key, s.value), s.asks)
            << s.group << " " << s.key << " " << s.value.toString().toStdString();
}

}  // namespace
}  // namespace yolkanto
