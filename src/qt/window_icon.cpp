// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon, at every size the desktop shows it.
#include "qt/window_icon.h"

#include <QPixmap>

#include "qt/qt_pictures.h"

namespace yolkanto {

QIcon gameIcon() {
    // The sizes the icon is installed at for the desktop's menus, but the window's own.
    constexpr int DesktopSizes[] = {16, 22, 24, 48, 64, 128, 256};
    QIcon icon(QPixmap::fromImage(builtInImage(QStringLiteral("Form1.ico"))));
    for (int size : DesktopSizes)
        icon.addPixmap(QPixmap::fromImage(builtInImage(QStringLiteral("icon-%1.png").arg(size))));
    return icon;
}

}  // namespace yolkanto
