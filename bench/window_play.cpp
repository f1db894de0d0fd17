// SPDX-License-Identifier: GPL-3.0-or-later
// What the window holds in memory after a spell of busy play on a private X server: spins,
// collects, gambles, the shop opened and closed, bets and themes changed, a click every 60 ms;
// with `questions`, also the new game asked for and refused again and again.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/window/x_display.h"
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

// A player who changed their mind: Esc answers the question on the screen with No.
void answerNo(QWidget& box) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &escape);
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    bool questions = argc > 2 && std::string(argv[2]) == "questions";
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

    // What a busy player presses, over and over; only the new game, when it is in, asks a question.
    std::vector<const Element*> presses = {
        &f.spinButton, &f.spinButton,           &f.collectButton, &f.gambleButton, &f.gambleButton,
        &f.betUpArrow, &f.spinButton,           &f.collectButton, &f.shopButton,   &f.zorvoOption,
        &f.buyButton,  &f.traditionalThemeItem, &f.exitButton,    &f.betDownArrow, &f.spinButton,
    };
    if (questions) presses.push_back(&f.newGameButton);
    long clicks = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        const Element& e = *presses[clicks++ % presses.size()];
        if (e.isShown()) click(window, e);
    });
    player.start(60);
    // Qt fires the player's timer no more while its click waits for the answer: another one answers.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) answerNo(*box);
    });
    if (questions) answerer.start(60);
    QTimer::singleShot(seconds * 1000, [&] {
        std::printf("after %d s of play, %ld clicks%s, on a private X server\n", seconds, clicks,
                    questions ? " (some of them questions refused)" : "");
        std::printf("  peak memory (VmHWM)  %6.1f MiB\n", statusMiB("VmHWM:"));
        std::printf("  memory now (VmRSS)   %6.1f MiB\n", statusMiB("VmRSS:"));
        std::printf("    of it anonymous    %6.1f MiB\n", statusMiB("RssAnon:"));
        std::printf("    and file-backed    %6.1f MiB (libraries, the program, fonts)\n",
                    statusMiB("RssFile:"));
        struct mallinfo2 heap = mallinfo2();
        std::printf("  malloc in use        %6.1f MiB, %.1f MiB of it in mappings of its own\n",
                    double(heap.uordblks + heap.hblkhd) / 1048576.0, double(heap.hblkhd) / 1048576.0);
        std::printf("  malloc held free     %6.1f MiB\n", double(heap.fordblks) / 1048576.0);
        std::printf("  credit               %s\n", f.moneyLabel.Caption.get().c_str());
        QApplication::quit();
    });
    return app.exec();
}
