// What the window holds in memory after a spell of busy play on a private X server: spins,
// collects, gambles, the shop opened and closed, bets and themes changed, a click every 60 ms.
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../tests/qt/x_display.h"
#include "machine/game.h"
#include "mouse.h"
#include "qt/display_connection.h"
#include "qt/game_window.h"
#include "qt/screen_platform.h"

namespace {

using namespace yolkanto;

double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    yolkanto::testing::XServer x;
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    yolkanto::chooseDisplayConnection();
    QApplication app(argc, argv);
    ScreenPlatform screen;
    Game game(screen.platform());
    auto& f = game.form;
    GameWindow window(game, screen.boxes());
    window.show();

    // What a busy player presses, over and over; none of it asks a question.
    const Element* presses[] = {
        &f.ImageCommand1, &f.ImageCommand1, &f.ImageCommand8, &f.ImageCommand7, &f.ImageCommand7,
        &f.LabelBetPlus,  &f.ImageCommand1, &f.ImageCommand8, &f.ImageCommand3, &f.OptionTheme1,
        &f.Command9,      &f.LabelTheme0,   &f.Command10,     &f.LabelBetMinus, &f.ImageCommand1,
    };
    long clicks = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        const Element& e = *presses[clicks++ % std::size(presses)];
        if (e.isShown()) click(window, e);
    });
    player.start(60);
    QTimer::singleShot(seconds * 1000, [&] {
        std::printf("after %d s of play, %ld clicks, on a private X server\n", seconds, clicks);
        std::printf("  peak memory (VmHWM)  %6.1f MiB\n", statusMiB("VmHWM:"));
        std::printf("  memory now (VmRSS)   %6.1f MiB\n", statusMiB("VmRSS:"));
        std::printf("  credit               %s\n", f.LabelCredit.Caption.get().c_str());
        QApplication::quit();
    });
    return app.exec();
}
