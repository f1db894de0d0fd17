// SPDX-License-Identifier: GPL-3.0-or-later
// Started where there is no screen to open the window on, the game says so in one line and
// ends with status 1, rather than letting Qt abort with advice about reinstalling it.
#include "qt/no_display.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace yolkanto {

namespace {

constexpr const char* NoDisplay =
    "yolkanto: no X11 or Wayland display found; start the game on a desktop, where DISPLAY or "
    "WAYLAND_DISPLAY names the display to open\n";

QtMessageHandler qtHandler = nullptr;

[[noreturn]] void endForWantOfADisplay() {
    std::fputs(NoDisplay, stderr);
    std::_Exit(1);
}

// Qt's only fatal message before it has a platform is that it found none it could open.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) endForWantOfADisplay();
    qtHandler(type, context, text);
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
