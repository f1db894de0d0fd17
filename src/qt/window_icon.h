// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon, at every size the desktop shows it.
#pragma once

#include <QIcon>

namespace yolkanto {

// The window's own 32 by 32 icon, and the renderings of the game's icon that the desktop's menus
// show at the other sizes: a window manager picks the size it draws and never scales one.
QIcon gameIcon();

}  // namespace yolkanto
