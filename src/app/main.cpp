// Yolkanto: the game window.
#include <QApplication>

#include "machine/game.h"
#include "qt/display_connection.h"
#include "qt/game_window.h"
#include "qt/no_display.h"
#include "qt/screen_platform.h"

int main(int argc, char** argv) {
    yolkanto::endCalmlyWithoutADisplay();
    yolkanto::chooseDisplayConnection();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(yolkanto::ApplicationTitle));

    yolkanto::ScreenPlatform screen;
    yolkanto::Game game(screen.platform());
    yolkanto::GameWindow window(game, screen.boxes());
    window.show();
    // Closing the window, the last one, ends the program; nothing is asked and nothing is saved.
    return app.exec();
}
