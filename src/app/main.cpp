// SPDX-License-Identifier: GPL-3.0-or-later
// Yolkanto: the game window.
#include <QApplication>

#include "command_line.h"
#include "machine/game.h"
#include "qt/desktop_contrast.h"
#include "qt/display_connection.h"
#include "qt/fonts.h"
#include "qt/game_window.h"
#include "qt/high_contrast.h"
#include "qt/no_display.h"
#include "qt/screen_platform.h"
#include "qt/screen_scale.h"
#include "qt/session_bus.h"

namespace {

constexpr yolkanto::Switch NoSound{"--no-sound", "start with the sound off"};
constexpr yolkanto::Switch HighContrast{"--high-contrast",
                                        "draw in high contrast, whatever the desktop asks"};
// --help lists the switches in this order, before --help and --version.
constexpr yolkanto::Switch Switches[] = {NoSound, HighContrast};

// The empty operand means the game takes no argument besides its switches.
constexpr yolkanto::Program Yolkanto{
    "yolkanto", "", Switches,
    "A New Year slot machine, in Russian: three reels, a prize table, a double-up gamble and a shop\n"
    "of decorations. It opens its window on the X11 or Wayland desktop it is started from, takes no\n"
    "settings and saves nothing; close the window to end it. Its sounds play through the desktop's\n"
    "sound server; the M key switches them off and on. Where the desktop asks for high contrast, the\n"
    "window draws every word and every control's edge to stand out from its colours.\n"};

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before anything touches a display, so --help and --version work
    // without one.
    auto line = yolkanto::readCommandLine(Yolkanto, argc, argv);
    if (line.endWith) return yolkanto::answer(line);
    // These three run before QApplication is constructed, which is when Qt settles its platform
    // and connects.
    yolkanto::endCalmlyWithoutADisplay();
    yolkanto::chooseDisplayConnection();
    yolkanto::leaveOutASilentSessionBus();
    qreal zoom = yolkanto::takeScaleBelowOne();
    QApplication app(argc, argv);
    // Exits with 1 when screenScaleWithinReach reports false, before any window exists.
    if (!yolkanto::screenScaleWithinReach()) return 1;
    QApplication::setApplicationName(QString::fromUtf8(yolkanto::ApplicationTitle));
    // A Wayland compositor finds the game's name and icon in the menu entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(YOLKANTO_DESKTOP_ID));
    yolkanto::useWindowFontByDefault();

    yolkanto::ScreenPlatform screen;
    yolkanto::Game game(screen.platform());
    game.sounds.setMuted(line.given(NoSound));
    // An explicit --high-contrast fixes the setting; the desktop's wishes are then ignored.
    bool asked = line.given(HighContrast);
    yolkanto::contrast::setHigh(asked);
    yolkanto::GameWindow window(game, screen.boxes(), zoom);
    // Declared after window, so it is destroyed first and its callback never reaches a destroyed
    // window; a wish matching the current setting repaints nothing.
    yolkanto::DesktopContrast desktop([&](bool wished) {
        if (asked || wished == yolkanto::contrast::isHigh()) return;
        yolkanto::contrast::setHigh(wished);
        window.update();
    });
    window.show();
    // Closing the window, the last one, ends the program; nothing is asked and nothing is saved.
    return app.exec();
}
