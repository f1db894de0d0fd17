// SPDX-License-Identifier: GPL-3.0-or-later
// The sign that the new-game question shows beside its text.
#pragma once

#include <QPixmap>

namespace yolkanto {

// An amber triangle with an exclamation mark, `side` window pixels square, drawn for `density`
// device pixels to a window pixel. Drawn rather than looked up among the desktop's icons: finding
// it there parses the icon theme and decodes its files, which costs the game more memory than
// the rest of the box.
QPixmap warningSign(int side, qreal density);

}  // namespace yolkanto
