// SPDX-License-Identifier: GPL-3.0-or-later
// Started where there is no screen to open the window on, the game says so in one line and
// ends with status 1, rather than letting Qt abort with advice about reinstalling it.
#include "qt/no_display.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace yolkanto {

namespace {

constexpr const char* NoDisplay =
    "yolkanto: no X11 or Wayland display found; start the game on a desktop, where DISPLAY or "
    "WAYLAND_DISPLAY names the display to open\n";

QtMessageHandler qtHandler = nullptr;

[[noreturn]] void endWith(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::_Exit(1);
}

[[noreturn]] void endForWantOfADisplay() { endWith(NoDisplay); }

// Qt's only fatal message before it has a platform is that it found none it could open: none on
// the desktop, or not the one QT_QPA_PLATFORM names. A platform that opened may still find
// nothing to show a window on (a framebuffer without a device): Qt's words say what.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) return qtHandler(type, context, text);
    std::string named = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    std::string platform = QGuiApplication::platformName().toStdString();
    if (!platform.empty())
        endWith("yolkanto: Qt cannot open the window on the platform \"" + platform +
                "\": " + text.section(QLatin1Char('\n'), 0, 0).toStdString() + "\n");
    if (named.empty()) endForWantOfADisplay();
    endWith("yolkanto: Qt cannot open the platform that QT_QPA_PLATFORM names (\"" + named +
            "\"); without it the game opens on the desktop\n");
}

}  // namespace

void endCalmlyWithoutADisplay() {
    // A platform named in QT_QPA_PLATFORM (offscreen, a framebuffer) may need no display at all.
    bool named = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                 !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!named) endForWantOfADisplay();
    qtHandler = qInstallMessageHandler(onQtMessage);
}

}  // namespace yolkanto
