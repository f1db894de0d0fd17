// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the game's window out of the desktop's task bar.
#pragma once

#include <QWidget>

namespace yolkanto {

// Asks the window manager to leave `window` out of the task bar, while it stays a
// normal window with a title bar. Call before the window is first shown; does nothing where the
// desktop is not X11.
void keepOutOfTaskBar(QWidget& window);

}  // namespace yolkanto
