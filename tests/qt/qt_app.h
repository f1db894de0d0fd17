// The one Qt application of the Qt test binary, made on first use; it paints off screen.
#pragma once

#include <QApplication>

namespace yolkanto::testing {

// Tests of the real window run the program on an X server of their own; everything in this
// process paints into images, with no display.
inline QApplication& qtApp() {
    if (auto app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "yolkanto_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace yolkanto::testing
