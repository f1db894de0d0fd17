// SPDX-License-Identifier: GPL-3.0-or-later
// Yolkanto: the game window.
#include <QApplication>

#include "machine/game.h"
#include "qt/display_connection.h"
#include "qt/game_window.h"
#include "qt/no_display.h"
#include "qt/russian.h"
#include "qt/screen_platform.h"

int main(int argc, char** argv) {
    yolkanto::endCalmlyWithoutADisplay();
    yolkanto::chooseDisplayConnection();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(yolkanto::ApplicationTitle));
    // A Wayland compositor finds the game's name and icon in the menu entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(YOLKANTO_DESKTOP_ID));
    yolkanto::speakRussian(app);

    yolkanto::ScreenPlatform screen;
    yolkanto::Game game(screen.platform());
    yolkanto::GameWindow window(game, screen.boxes());
    window.show();
    // Closing the window, the last one, ends the program; nothing is asked and nothing is saved.
    return app.exec();
}
