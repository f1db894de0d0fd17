// SPDX-License-Identifier: GPL-3.0-or-later
// The one Qt application of the Qt test binary, made on first use; it paints off screen.
#pragma once

#include <QApplication>

namespace yolkanto::testing {

// Tests of the real window run the program on an X server of their own; everything in this
// process paints into images, with no display. The application lives until the process ends and
// is never destroyed: at exit, Qt's own statics are gone before ours, and its destructor would
// trip over them.
inline QApplication& qtApp() {
    if (auto app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "yolkanto_qt_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}

}  // namespace yolkanto::testing
