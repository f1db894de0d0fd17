// SPDX-License-Identifier: GPL-3.0-or-later
// What the window holds in memory on a private X server: ten seconds after it opens, what a
// message box leaves behind once it is closed, and after a spell of busy play with its boxes:
// spins, collects, gambles, the shop with a purchase and its password box, bets and themes, new
// games asked for and refused or taken, a click every 60 ms; all heard through the desktop's
// sound server, or not at all with `silent`.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../tests/window/x_display.h"
#include "machine/game.h"
#include "memory.h"
#include "mouse.h"
#include "qt/display_connection.h"
#include "qt/fonts.h"
#include "qt/game_window.h"
#include "qt/screen_platform.h"

namespace {

using namespace yolkanto;

// The player answers the box on the screen: Enter takes its default button (Yes, OK), Esc its
// escape button (No, OK).
void answer(QWidget& box, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
}

// Steps that run one after another on the event loop, each after the pause its predecessor
// asked for; a box opened by a step is answered meanwhile by the answerer's timer.
class Script {
public:
    void then(int pauseMs, std::function<void()> step) { steps_.push_back({pauseMs, std::move(step)}); }
    void start() { next(); }

private:
    void next() {
        if (at_ == steps_.size()) return;
        auto& [pause, step] = steps_[at_++];
        QTimer::singleShot(pause, [this, &step = step] {
            step();
            next();
        });
    }

    std::vector<std::pair<int, std::function<void()>>> steps_;
    size_t at_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    yolkanto::testing::XServer x;
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    chooseDisplayConnection();
    QApplication app(argc, argv);
    useWindowFontByDefault();
    ScreenPlatform screen;
    Game game(screen.platform());
    game.sounds.setMuted(argc > 2 && std::string(argv[2]) == "silent");
    auto& f = game.form;
    GameWindow window(game, screen.boxes());
    window.show();
    auto clickOn = [&](const char* name) {
        const Element& e = *f.find(name);
        if (e.isShown()) click(window, e);
    };

    // Whichever box is open is answered, Enter and Esc in turn.
    long answered = 0;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget())
            answer(*box, answered++ % 2 ? Qt::Key_Return : Qt::Key_Escape);
    });
    answerer.start(60);

    Script script;
    Memory before{}, afterFirst{};
    constexpr int Boxes = 20;
    script.then(10000, [&] {
        std::printf("the game's window on a private X server\n");
        std::printf("  at 10 s          VmHWM %6.1f MiB   VmRSS %6.1f MiB\n", statusMiB("VmHWM:"),
                    statusMiB("VmRSS:"));
        before = memoryNow();
        answered = 0;  // the new-game question is refused: Esc
        clickOn("ImageNewGame");
    });
    script.then(1000, [&] {
        afterFirst = memoryNow();
        printGrowth("first box leaves", before, afterFirst, 1);
    });
    for (int i = 0; i < Boxes; ++i)
        script.then(300, [&] {
            answered = 0;
            clickOn("ImageNewGame");
        });
    script.then(1000, [&] { printGrowth("each box after", afterFirst, memoryNow(), Boxes); });

    // What a busy player presses, over and over: the shop first, where a lucky start buys a theme
    // whose label then shows its password in a box each time it is clicked; a new game is asked
    // for, and taken when the answer is Yes.
    std::vector<const char*> presses = {
        "ImageCommand3", "OptionTheme1",  "Command9",      "LabelTheme1",   "LabelTheme0",   "Command10",
        "ImageCommand1", "ImageCommand1", "ImageCommand8", "ImageCommand7", "ImageCommand7", "LabelBetPlus",
        "ImageCommand1", "ImageCommand8", "LabelBetMinus", "ImageCommand1", "ImageNewGame",  "ImageNewGame",
    };
    long clicks = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] { clickOn(presses[clicks++ % presses.size()]); });
    script.then(0, [&] {
        static_cast<Label&>(*f.find("LabelCredit")).Caption = "5000";
        player.start(60);
    });
    script.then(seconds * 1000, [&] {
        auto& credit = static_cast<const Label&>(*f.find("LabelCredit"));
        std::printf("after %d s of play, %ld clicks, %ld boxes answered, credit %s\n", seconds, clicks,
                    answered, credit.Caption.get().c_str());
        std::printf("  after play       VmHWM %6.1f MiB   VmRSS %6.1f MiB\n", statusMiB("VmHWM:"),
                    statusMiB("VmRSS:"));
        Memory now = memoryNow();
        std::printf("    anonymous %.1f MiB, file-backed %.1f MiB, malloc in use %.1f MiB\n", now.anonymous,
                    now.files, now.heap);
        QApplication::quit();
    });
    script.start();
    return app.exec();
}
