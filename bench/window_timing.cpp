// SPDX-License-Identifier: GPL-3.0-or-later
// How closely the real window keeps time: the lateness of reel stops, strip frames and payout
// ticks against their schedule over a spin of three rings and its ten-second payout. A negative
// lateness is a tick taken within half a millisecond before its own.
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "../tests/window/x_display.h"
#include "machine/game.h"
#include "mouse.h"
#include "platform/picture_files.h"
#include "platform/random.h"
#include "platform/stream_warnings.h"
#include "qt/display_connection.h"
#include "qt/game_window.h"
#include "qt/message_boxes.h"
#include "qt/painter.h"
#include "qt/qt_pictures.h"

namespace {

using namespace yolkanto;

// Given to Platform as its seed source; it returns the same number on every call, so each run
// starts alike.
std::uint64_t fixedSeed() { return 1; }

// The game as the program runs it, with the reels' digits chosen by the benchmark.
struct ScriptedScreenGame {
    QtPictureDecoder decoder;
    PictureFiles files{QCoreApplication::applicationDirPath().toStdString() + "/..", decoder};
    Generator generator;
    ScriptedRandom random{generator};
    QtMessageBoxes boxes;
    std::ostringstream said;
    StreamWarnings warnings{said};
    // Members are built in declaration order, so everything platform refers to exists before it,
    // and platform exists before game.
    Platform platform{boxes, random, files, decoder, fixedSeed, warnings};
    Game game{platform};
};

// One kind of tick: its label for the report and each sample's lateness in milliseconds, the time
// it ran minus the time it was due.
struct Lateness {
    const char* what;
    std::vector<double> ms;

    void report() const {
        // A kind with no samples prints no line, so the mean never divides by zero.
        if (ms.empty()) return;
        double sum = 0;
        for (double m : ms) sum += m;
        // The smallest sample, possibly negative, is printed as earliest and the largest as worst.
        auto [earliest, latest] = std::minmax_element(ms.begin(), ms.end());
        std::printf("  %-22s %4zu ticks   mean %6.3f ms   worst %6.3f ms   earliest %6.3f ms\n", what,
                    ms.size(), sum / double(ms.size()), *latest, *earliest);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::XServer x;
    // Both variables must be settled before QApplication is built below, since Qt picks its
    // platform then; clearing QT_QPA_PLATFORM keeps an inherited value from overriding the private
    // server.
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    yolkanto::chooseDisplayConnection();
    QApplication app(argc, argv);
    ScriptedScreenGame screen;
    Form1& f = screen.game.form;
    Dispatcher& d = screen.game.dispatcher;
    GameWindow window(screen.game, screen.boxes);

    struct Fire {
        std::int64_t due;
        double at;
    };
    std::vector<Fire> fires;
    // Every fire is kept with its due time and its actual time, to be sorted into kinds after the
    // event loop ends.
    window.onTimerFired([&](std::int64_t due, double at) { fires.push_back({due, at}); });
    window.show();

    std::int64_t spinAt = -1, collectAt = -1;
    QTimer steps;
    // Polled every 50 ms: after the first second it queues a digit for each reel and clicks spin;
    // once the gamble panel shows, it clicks collect; then it ends the loop once the payout is
    // over.
    steps.callOnTimeout([&] {
        if (spinAt < 0 && window.clockMs() > 1000) {
            screen.random.queueDigit(0);
            screen.random.queueDigit(0);
            screen.random.queueDigit(0);
            click(window, f.spinButton);
            spinAt = d.now();
        } else if (spinAt >= 0 && collectAt < 0 && f.gamblePanel.Visible) {
            click(window, f.collectButton);
            collectAt = d.now();
        } else if (collectAt >= 0 && d.now() > collectAt + 200 && !f.payoutTimer.Enabled) {
            QApplication::quit();
        }
    });
    steps.start(50);
    app.exec();

    // The collect button's release tick, 100 ms after the click, starts the payout.
    std::int64_t payFrom = collectAt + 100;
    Lateness stops{"reel stops", {}}, frames{"strip frames", {}}, payout{"payout ticks", {}},
        settled{"every tick after 1 s", {}}, opening{"ticks of the first 1 s", {}};
    for (auto& fire : fires) {
        // Example: a fire due at 2500 that ran at 2500.8 is 0.8 ms late.
        double late = fire.at - double(fire.due);
        std::int64_t sinceSpin = fire.due - spinAt, sincePay = fire.due - payFrom;
        // Reel stops fall 500, 1000 and 1500 ms after the spin; those also pass the 125 ms test
        // below, so they count among the twelve strip frames too.
        if (spinAt >= 0 && sinceSpin > 0 && sinceSpin <= 1500 && sinceSpin % 500 == 0)
            stops.ms.push_back(late);
        if (spinAt >= 0 && sinceSpin > 0 && sinceSpin <= 1500 && sinceSpin % 125 == 0)
            frames.ms.push_back(late);
        if (collectAt >= 0 && sincePay > 0 && sincePay % 100 == 0 && fire.due <= d.now())
            payout.ms.push_back(late);
        (fire.due < 1000 ? opening : settled).ms.push_back(late);
    }
    std::printf("lateness of the window's timer against the ticks' schedule, on a private X server\n");
    std::printf("  credit after the payout: %s\n", f.moneyLabel.Caption.get().c_str());
    for (auto* l : {&stops, &frames, &payout, &settled, &opening}) l->report();
    return 0;
}
