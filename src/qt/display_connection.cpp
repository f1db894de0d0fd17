// SPDX-License-Identifier: GPL-3.0-or-later
// How the window talks to the display server: chosen before the application object exists.
#include "qt/display_connection.h"

#include <QByteArray>
#include <QtGlobal>

namespace yolkanto {

void chooseDisplayConnection() {
    // With shared-memory images the X server answers every repaint with an event of its own,
    // which wakes the program a second time for each blink and flip. The window's repaints are
    // small and rare, and sending them over the connection costs less than that. A choice made
    // outside the program stays as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

}  // namespace yolkanto
