// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt application of a fuzz target: made once, painting off screen, saying nothing.
#pragma once

#include <QApplication>

namespace yolkanto::fuzzing {

// Like the runner's, it is never destroyed: it lives as long as the fuzzing process.
inline void paintOffScreen() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "yolkanto_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace yolkanto::fuzzing
